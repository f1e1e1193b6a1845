// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/eigenstaendigerstart.h"

#include "platform/protokoll.h"

#include <vector>

// Each argument is added in one of two ways: a plain one as it stands, any other in quotes, with
// its backslashes counted and only written out once the next character shows whether they stand
// before a quote. Example: a\"b becomes "a\\\"b", because one backslash before a quote turns into
// three; x\y stays unquoted.
QString befehlszeile(const QStringList& argumente) {
    QString zeile;
    for (const QString& argument : argumente) {
        if (!zeile.isEmpty())
            zeile += u' ';
        // An empty argument must be quoted as "", or it would vanish from the argument list.
        const bool schlicht = !argument.isEmpty() && !argument.contains(u' ') &&
                              !argument.contains(u'\t') && !argument.contains(u'"');
        if (schlicht) {
            zeile += argument;
            continue;
        }
        zeile += u'"';
        int striche = 0;
        for (const QChar c : argument) {
            if (c == u'\\') {
                ++striche;
                continue;
            }
            // Backslashes before a quote (this one, or the closing one)
            // are doubled; the quote itself is escaped.
            zeile += QString(c == u'"' ? 2 * striche + 1 : striche, u'\\');
            striche = 0;
            zeile += c;
        }
        // Trailing backslashes stand before the closing quote, so they are doubled; "x y\" becomes
        // "x y\\".
        zeile += QString(2 * striche, u'\\');
        zeile += u'"';
    }
    return zeile;
}

HANDLE eigenstaendigStarten(const QStringList& argumente) {
    std::vector<wchar_t> datei(MAX_PATH);
    for (;;) {
        // When the path does not fit, GetModuleFileNameW truncates it and returns the buffer's
        // size, so the loop doubles the buffer (260, 520, 1040, ...) until the length is shorter
        // than the buffer.
        const DWORD laenge = GetModuleFileNameW(nullptr, datei.data(), DWORD(datei.size()));
        if (laenge == 0) {
            qCWarning(tarvoWindowsLog) << "cannot find the program file, error" << GetLastError();
            return nullptr;
        }
        if (laenge < datei.size())
            break;
        datei.resize(datei.size() * 2);
    }
    // argv[0] becomes the full program path whatever the caller put there; an empty list gets the
    // path alone.
    QStringList mitName = argumente;
    if (!mitName.isEmpty())
        mitName.first() = QString::fromWCharArray(datei.data());
    else
        mitName.append(QString::fromWCharArray(datei.data()));
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> zeile(size_t(befehlszeile(mitName).size()) + 1, L'\0');
    // toWCharArray writes no terminator; the extra zero-filled element ends the string. On Windows
    // wchar_t holds UTF-16 units, so the sizes match.
    befehlszeile(mitName).toWCharArray(zeile.data());
    // Standard input, output and error lead to NUL: the started program
    // would otherwise join this one's console and write its messages there
    // long after this call (and, under Wine, wait while this one reads).
    SECURITY_ATTRIBUTES erblich{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // The NUL handle is inheritable (bInheritHandle TRUE), so the child gets it as all three
    // standard handles.
    const HANDLE nichts =
        CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &erblich, OPEN_EXISTING, 0, nullptr);
    if (nichts == INVALID_HANDLE_VALUE) {
        qCWarning(tarvoWindowsLog) << "cannot open NUL, error" << GetLastError();
        return nullptr;
    }
    // Only these handles go to the new process.
    SIZE_T groesse = 0;
    // Called with no list, this only reports the size needed; its failure is expected.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &groesse);
    std::vector<char> liste(groesse);
    auto* attribute = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(liste.data());
    HANDLE erben[] = {nichts};
    STARTUPINFOEXW start{};
    start.StartupInfo.cb = sizeof start;
    start.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    start.StartupInfo.hStdInput = nichts;
    start.StartupInfo.hStdOutput = nichts;
    start.StartupInfo.hStdError = nichts;
    // If the attribute list cannot be built, the process is still started, without it: it then
    // inherits every inheritable handle of this process.
    const bool mitListe = InitializeProcThreadAttributeList(attribute, 1, 0, &groesse) &&
                          UpdateProcThreadAttribute(attribute, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                    erben, sizeof erben, nullptr, nullptr);
    if (mitListe)
        start.lpAttributeList = attribute;
    PROCESS_INFORMATION prozess{};
    // bInheritHandles must be TRUE for the standard handles to reach the child. DETACHED_PROCESS
    // gives it no console, and CREATE_NEW_PROCESS_GROUP puts it in a process group of its own.
    const BOOL gestartet = CreateProcessW(datei.data(), zeile.data(), nullptr, nullptr, TRUE,
                                          CREATE_NEW_PROCESS_GROUP | DETACHED_PROCESS |
                                              (mitListe ? EXTENDED_STARTUPINFO_PRESENT : 0),
                                          nullptr, nullptr, &start.StartupInfo, &prozess);
    // Read at once, before DeleteProcThreadAttributeList and CloseHandle can overwrite it.
    const DWORD fehler = GetLastError();
    if (mitListe)
        DeleteProcThreadAttributeList(attribute);
    // The child holds its own copies of the NUL handle, so this process's handle is no longer
    // needed whether or not the start succeeded.
    CloseHandle(nichts);
    if (!gestartet) {
        qCWarning(tarvoWindowsLog) << "cannot start the program, error" << fehler;
        return nullptr;
    }
    // Only the process handle is returned; the thread handle is not needed.
    CloseHandle(prozess.hThread);
    return prozess.hProcess;
}
