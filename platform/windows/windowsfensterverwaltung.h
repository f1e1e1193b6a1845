// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fensterverwaltung.h"

#include <QHash>
#include <QObject>
#include <QSet>

// Window-manager states through user32: the window is a tool window (Qt's
// Qt::Tool, whose WS_EX_TOOLWINDOW gives the small caption and no taskbar
// button of its own) with a fixed frame; always on top by
// SetWindowPos with HWND_TOPMOST or HWND_NOTOPMOST; the taskbar button by
// WS_EX_APPWINDOW, which the taskbar reads when the window is shown, so the
// window is hidden and shown again around the change. Caption and frame go
// through Qt's window flags, which Qt turns into WS_CAPTION | WS_SYSMENU and
// a thin dialog frame, keeping the outer corner in place; Qt also computes
// the frame's size from the styles, as GetSystemMetrics gives it. Qt shows a
// tool window without activating it: shown the first time, the window is
// activated, as the window of a program just started is.
class WindowsFensterverwaltung : public QObject, public Fensterverwaltung {
public:
    void obenHalten(QWidget* fenster, bool oben) override;
    void rahmenZeigen(QWidget* fenster, bool zeigen) override;
    void taskleisteZeigen(QWidget* fenster, bool zeigen) override;
    void minimierungAufheben(QWidget* fenster) override;
    // The screens as Qt has them from Windows (it follows WM_DISPLAYCHANGE).
    QList<QRect> bildschirme() override;
    void bildschirmeBeobachten(std::function<void()> geaendert) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Qt writes the extended styles anew whenever its window flags change;
    // WS_EX_APPWINDOW, which Qt does not know, is put back after each such
    // change.
    void erweiterteStileAnwenden(QWidget* fenster);
    void qtFlagsSetzen(QWidget* fenster, Qt::WindowFlags flags);

    // Per window: whether it has a taskbar button.
    QHash<const QWidget*, bool> taskleiste_;
    // The windows not shown yet.
    QSet<QObject*> ungezeigt_;
};
