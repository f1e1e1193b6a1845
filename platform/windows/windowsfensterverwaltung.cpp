// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/windowsfensterverwaltung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

// The native window, when it exists already; never made here.
HWND nativ(const QWidget* fenster) {
    return reinterpret_cast<HWND>(fenster->internalWinId());
}

} // namespace

bool WindowsFensterverwaltung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Show && ungezeigt_.remove(objekt)) {
        objekt->removeEventFilter(this);
        auto* fenster = static_cast<QWidget*>(objekt);
        // The native window exists now and is not yet shown: the taskbar
        // reads its styles when it is.
        erweiterteStileAnwenden(fenster);
        // After the showing, which Qt makes for a tool window without
        // activating it: shown again as a program's window is, activated,
        // and brought to the foreground.
        QTimer::singleShot(0, fenster, [fenster] {
            if (const HWND hwnd = nativ(fenster)) {
                ShowWindow(hwnd, SW_SHOW);
                SetForegroundWindow(hwnd);
            }
        });
    }
    return false;
}

void WindowsFensterverwaltung::qtFlagsSetzen(QWidget* fenster, Qt::WindowFlags flags) {
    // On the native window, without re-creating it (which QWidget's own
    // setWindowFlags does for a visible window).
    if (QWindow* handle = fenster->windowHandle())
        handle->setFlags(flags);
    else
        fenster->setWindowFlags(flags);
    // QWidget lets no tool window end the program when it closes; this one
    // is the program's window and does.
    fenster->setAttribute(Qt::WA_QuitOnClose, true);
    erweiterteStileAnwenden(fenster);
}

void WindowsFensterverwaltung::erweiterteStileAnwenden(QWidget* fenster) {
    const HWND hwnd = nativ(fenster);
    if (!hwnd)
        return;
    const LONG_PTR vorher = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    const LONG_PTR stil = taskleiste_.value(fenster, false) ? vorher | WS_EX_APPWINDOW
                                                            : vorher & ~LONG_PTR(WS_EX_APPWINDOW);
    if (stil != vorher)
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, stil);
}

void WindowsFensterverwaltung::obenHalten(QWidget* fenster, bool oben) {
    const QWindow* handle = fenster->windowHandle();
    const Qt::WindowFlags vorher = handle ? handle->flags() : fenster->windowFlags();
    if (bool(vorher & Qt::WindowStaysOnTopHint) != oben)
        qtFlagsSetzen(fenster, oben ? vorher | Qt::WindowStaysOnTopHint
                                    : vorher & ~Qt::WindowStaysOnTopHint);
    else
        erweiterteStileAnwenden(fenster);
    // Applied again even when Qt believes it set already: the user may have
    // changed the stacking since.
    if (const HWND hwnd = nativ(fenster))
        SetWindowPos(hwnd, oben ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WindowsFensterverwaltung::rahmenZeigen(QWidget* fenster, bool zeigen) {
    // Qt keeps a caption whenever a caption hint is set, frameless or not: the
    // hints go with the caption. The fixed-size hint gives the thin frame of
    // a window that cannot be resized.
    constexpr Qt::WindowFlags rahmen = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    const QWindow* handle = fenster->windowHandle();
    const Qt::WindowFlags vorher = handle ? handle->flags() : fenster->windowFlags();
    // A tool window (WS_EX_TOOLWINDOW): the small caption, and no taskbar
    // button of its own.
    const Qt::WindowFlags werkzeug = (vorher & ~Qt::WindowType_Mask) | Qt::Tool;
    if (!fenster->isVisible() && !ungezeigt_.contains(fenster) &&
        (vorher & Qt::WindowType_Mask) != Qt::Tool) {
        ungezeigt_.insert(fenster);
        fenster->installEventFilter(this);
    }
    const Qt::WindowFlags nachher = zeigen ? (werkzeug & ~Qt::FramelessWindowHint) | rahmen
                                           : (werkzeug & ~rahmen) | Qt::FramelessWindowHint;
    if (vorher != nachher)
        qtFlagsSetzen(fenster, nachher);
    else
        erweiterteStileAnwenden(fenster);
}

void WindowsFensterverwaltung::taskleisteZeigen(QWidget* fenster, bool zeigen) {
    const bool vorher = taskleiste_.value(fenster, false);
    taskleiste_.insert(fenster, zeigen);
    const HWND hwnd = nativ(fenster);
    if (!hwnd)
        return;
    // The taskbar reads the style when a window is shown: hidden, changed,
    // shown again, without taking the focus from where it is.
    const bool sichtbar = IsWindowVisible(hwnd);
    if (sichtbar && vorher != zeigen)
        ShowWindow(hwnd, SW_HIDE);
    erweiterteStileAnwenden(fenster);
    if (sichtbar && vorher != zeigen)
        ShowWindow(hwnd, SW_SHOWNA);
}

void WindowsFensterverwaltung::minimierungAufheben(QWidget* fenster) {
    if (fenster->windowState() & Qt::WindowMinimized)
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
}

QList<QRect> WindowsFensterverwaltung::bildschirme() {
    QList<QRect> liste;
    const QList<QScreen*> qtBildschirme = QGuiApplication::screens();
    for (const QScreen* bildschirm : qtBildschirme)
        liste.append(bildschirm->geometry());
    return liste;
}

void WindowsFensterverwaltung::bildschirmeBeobachten(std::function<void()> geaendert) {
    auto beobachten = [this, geaendert](QScreen* bildschirm) {
        connect(bildschirm, &QScreen::geometryChanged, this, [geaendert] { geaendert(); });
    };
    for (QScreen* bildschirm : QGuiApplication::screens())
        beobachten(bildschirm);
    connect(qApp, &QGuiApplication::screenAdded, this, [beobachten, geaendert](QScreen* neu) {
        beobachten(neu);
        geaendert();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [geaendert] { geaendert(); });
}
