// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <windows.h>

// A message-only window of its own (no taskbar, never shown) whose messages go
// to a handler: the hotkey and the clipboard watcher each receive their
// messages so, independently of Qt's windows and of each other, also while a
// modal loop that is not Qt's runs (a window moved by its caption). A handler
// that returns true has taken the message; any other goes on to
// DefWindowProc.
class Nachrichtenfenster {
public:
    using Bearbeiter = std::function<bool(UINT nachricht, WPARAM w, LPARAM l)>;

    explicit Nachrichtenfenster(Bearbeiter bearbeiter);
    ~Nachrichtenfenster();
    Nachrichtenfenster(const Nachrichtenfenster&) = delete;
    Nachrichtenfenster& operator=(const Nachrichtenfenster&) = delete;

    // Null when the window could not be made.
    HWND handle() const { return fenster_; }

private:
    static LRESULT CALLBACK prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);

    Bearbeiter bearbeiter_;
    HWND fenster_ = nullptr;
};
