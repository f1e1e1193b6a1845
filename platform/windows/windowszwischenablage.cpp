// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/windowszwischenablage.h"

#include "platform/protokoll.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>

bool eigenerBesitzer() {
    const HWND besitzer = GetClipboardOwner();
    DWORD prozess = 0;
    return besitzer && GetWindowThreadProcessId(besitzer, &prozess) &&
           prozess == GetCurrentProcessId();
}

WindowsZwischenablage::WindowsZwischenablage(QObject* parent)
    : QtZwischenablage(parent), fenster_([this](UINT n, WPARAM, LPARAM) {
          if (n != WM_CLIPBOARDUPDATE)
              return false;
          emit geaendert();
          return true;
      }) {
    // The listener below tells of every change; Qt's own signal would tell
    // of each a second time.
    disconnect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
               &Zwischenablage::geaendert);
    lauscht_ = fenster_.handle() && AddClipboardFormatListener(fenster_.handle());
    if (!lauscht_)
        qCWarning(tarvoWindowsLog) << "cannot listen to the clipboard, error" << GetLastError();
}

WindowsZwischenablage::~WindowsZwischenablage() {
    if (lauscht_)
        RemoveClipboardFormatListener(fenster_.handle());
}

std::optional<Zwischenablage::Inhalt> WindowsZwischenablage::textLesen(int wartezeitMs) {
    std::optional<Inhalt> inhalt = QtZwischenablage::textLesen(wartezeitMs);
    if (inhalt && !inhalt->eigene)
        inhalt->eigene = eigenerBesitzer();
    return inhalt;
}

bool WindowsZwischenablage::besitzerAntwortet(int wartezeitMs) {
    const HWND besitzer = GetClipboardOwner();
    if (!besitzer || eigenerBesitzer())
        return true;
    DWORD_PTR ergebnis = 0;
    return SendMessageTimeoutW(besitzer, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                               UINT(qMax(1, wartezeitMs)), &ergebnis) != 0;
}

namespace {

// Waits a moment while handling what other threads send to this thread's
// windows. The program that holds the clipboard open is often one reading
// this process's last text: it has asked this process, the owner, to render
// it (WM_RENDERFORMAT), and holds the clipboard until that is answered, so a
// plain sleep here would keep it busy for every attempt. Posted messages wait
// for the event loop as usual.
void wartenUndGesendetesBearbeiten(int ms) {
    const QDeadlineTimer frist(ms);
    for (;;) {
        MSG nachricht;
        PeekMessageW(&nachricht, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const qint64 rest = frist.remainingTime();
        if (rest <= 0)
            return;
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(rest), QS_SENDMESSAGE, 0);
    }
}

} // namespace

bool schreibenWiederholen(const std::function<void()>& schreiben,
                          const std::function<bool()>& angekommen, int fristMs) {
    const QDeadlineTimer frist(fristMs);
    for (;;) {
        schreiben();
        if (angekommen())
            return true;
        if (frist.hasExpired())
            return false;
        wartenUndGesendetesBearbeiten(10);
    }
}

void WindowsZwischenablage::schreibenLassen(const std::function<void()>& schreiben) {
    constexpr int fristMs = 500;
    if (!schreibenWiederholen(
            schreiben, [] { return QGuiApplication::clipboard()->ownsClipboard(); }, fristMs))
        qCWarning(tarvoWindowsLog,
                  "the clipboard stayed busy for %d ms: the text was not put there", fristMs);
}
