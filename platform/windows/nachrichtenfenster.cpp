// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/nachrichtenfenster.h"

#include "platform/protokoll.h"

namespace {
// One class name for every Nachrichtenfenster: the class is registered once per process.
constexpr wchar_t klassenName[] = L"TarvoLinkgeneratorNachrichten";

bool klasseRegistrieren(WNDPROC prozedur) {
    // The static is set on the first call only, and later calls get that result, success or
    // failure. A class that is already registered counts as success.
    static const bool registriert = [prozedur] {
        WNDCLASSEXW klasse{};
        klasse.cbSize = sizeof klasse;
        klasse.lpfnWndProc = prozedur;
        klasse.hInstance = GetModuleHandleW(nullptr);
        klasse.lpszClassName = klassenName;
        return RegisterClassExW(&klasse) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registriert;
}
} // namespace

Nachrichtenfenster::Nachrichtenfenster(Bearbeiter bearbeiter) : bearbeiter_(std::move(bearbeiter)) {
    if (!klasseRegistrieren(&Nachrichtenfenster::prozedur)) {
        qCWarning(tarvoWindowsLog)
            << "cannot register the message window class, error" << GetLastError();
        return;
    }
    // HWND_MESSAGE as the parent makes the window message-only.
    fenster_ = CreateWindowExW(0, klassenName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!fenster_) {
        qCWarning(tarvoWindowsLog) << "cannot make a message window, error" << GetLastError();
        return;
    }
    // Messages sent during CreateWindowExW itself arrive before this pointer is set and go
    // straight to DefWindowProcW.
    SetWindowLongPtrW(fenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Nachrichtenfenster::~Nachrichtenfenster() {
    if (fenster_) {
        // Cleared before DestroyWindow, so the messages sent while the window is destroyed no
        // longer reach the handler of an object being torn down.
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
        DestroyWindow(fenster_);
    }
}

LRESULT CALLBACK Nachrichtenfenster::prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    // Null before the constructor stores the object and after the destructor clears it.
    auto* selbst = reinterpret_cast<Nachrichtenfenster*>(GetWindowLongPtrW(fenster, GWLP_USERDATA));
    if (selbst && selbst->bearbeiter_ && selbst->bearbeiter_(nachricht, w, l))
        return 0;
    return DefWindowProcW(fenster, nachricht, w, l);
}
