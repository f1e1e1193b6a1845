// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/benutzer.h"

#include <sddl.h>

#include <vector>

namespace {

// The user SID of a process's token as text; empty when unreadable.
QString benutzerSid(HANDLE prozess) {
    // The token is opened for querying only and closed on every path once it has been opened; a
    // process whose token cannot be opened yields an empty string.
    HANDLE token = nullptr;
    if (!OpenProcessToken(prozess, TOKEN_QUERY, &token))
        return QString();
    DWORD groesse = 0;
    // This first call has no buffer and only learns the size needed in groesse; if groesse stays 0
    // the token cannot be read and the result is empty.
    GetTokenInformation(token, TokenUser, nullptr, 0, &groesse);
    // At least one byte, so the buffer is never empty even when the size query failed.
    std::vector<char> puffer(groesse ? groesse : 1);
    QString sid;
    if (groesse && GetTokenInformation(token, TokenUser, puffer.data(), groesse, &groesse)) {
        wchar_t* text = nullptr;
        // ConvertSidToStringSidW allocates the text itself, so it is copied into a QString and
        // then released with LocalFree.
        if (ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(puffer.data())->User.Sid, &text)) {
            sid = QString::fromWCharArray(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return sid;
}

} // namespace

QString eigeneBenutzerSid() {
    // Worked out once, on the first call; an empty result stays empty for the rest of the run.
    static const QString sid = benutzerSid(GetCurrentProcess());
    return sid;
}

bool prozessDesBenutzers(DWORD prozessId) {
    // This process needs no handle to be judged its own.
    if (prozessId == GetCurrentProcessId())
        return true;
    HANDLE prozess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, prozessId);
    // A process that has ended, or that this user may not query, counts as another user's.
    if (!prozess)
        return false;
    const QString sid = benutzerSid(prozess);
    CloseHandle(prozess);
    // An empty SID matches nothing, even when this process's own SID is empty too.
    return !sid.isEmpty() && sid == eigeneBenutzerSid();
}

DWORD eigeneSitzung() {
    DWORD sitzung = 0;
    // On failure the session stays 0.
    ProcessIdToSessionId(GetCurrentProcessId(), &sitzung);
    return sitzung;
}
