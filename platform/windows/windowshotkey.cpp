// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/windowshotkey.h"

#include "platform/protokoll.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
constexpr wchar_t atomName[] = L"TarvoLinkgenerator";
}

WindowsHotkey::WindowsHotkey()
    : fenster_([this](UINT n, WPARAM w, LPARAM) { return nachricht(n, w); }) {}

WindowsHotkey::~WindowsHotkey() {
    freigeben();
}

bool WindowsHotkey::registrieren(qint32 virtuellerCode, qint32 modifikator,
                                 std::function<void()> ausgeloest) {
    freigeben();
    if (!fenster_.handle())
        return false;
    atom_ = GlobalAddAtomW(atomName);
    if (!atom_) {
        qCWarning(tarvoWindowsLog)
            << "cannot add the global atom for the hotkey, error" << GetLastError();
        return false;
    }
    const int id = hotkeyIdAusAtom(atom_);
    if (!RegisterHotKey(fenster_.handle(), id, UINT(modifikator), UINT(virtuellerCode))) {
        const DWORD fehler = GetLastError();
        qCWarning(tarvoWindowsLog).noquote()
            << "hotkey" << virtuellerCode << "with modifiers" << modifikator
            << (fehler == ERROR_HOTKEY_ALREADY_REGISTERED
                    ? QStringLiteral("is held by another program")
                    : QStringLiteral("cannot be registered, error %1").arg(fehler));
        GlobalDeleteAtom(atom_);
        atom_ = 0;
        return false;
    }
    id_ = id;
    ausgeloest_ = std::move(ausgeloest);
    return true;
}

void WindowsHotkey::freigeben() {
    ausgeloest_ = nullptr;
    if (!atom_)
        return;
    UnregisterHotKey(fenster_.handle(), id_);
    GlobalDeleteAtom(atom_);
    atom_ = 0;
    id_ = 0;
}

bool WindowsHotkey::nachricht(UINT nachricht, WPARAM w) {
    // The id travels as a WPARAM; it is compared in the width it was given.
    if (nachricht != WM_HOTKEY || !atom_ || static_cast<int>(w) != id_)
        return false;
    // Runs after this message is done: reading the clipboard may wait for its
    // owner, which is not for inside a window procedure.
    if (ausgeloest_)
        QMetaObject::invokeMethod(qApp, ausgeloest_, Qt::QueuedConnection);
    return true;
}
