// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

#include <functional>

class QWidget;

// The window-manager states of a top-level window that Qt has no portable
// switch for at run time, and the screens as the window system has them.
class Fensterverwaltung {
public:
    virtual ~Fensterverwaltung() = default;

    // Kept above all other windows, or stacked normally.
    virtual void obenHalten(QWidget* fenster, bool oben) = 0;
    // The window manager's caption and frame shown or hidden; the window's
    // outer top-left corner stays where it is.
    virtual void rahmenZeigen(QWidget* fenster, bool zeigen) = 0;
    // A taskbar (and pager) entry, or none.
    virtual void taskleisteZeigen(QWidget* fenster, bool zeigen) = 0;
    // Out of the minimised state, shown again; a window that is not
    // minimised stays as it is.
    virtual void minimierungAufheben(QWidget* fenster) = 0;

    // The screens as the window system has them now, the first the primary,
    // in the same pixels as a window's geometry.
    virtual QList<QRect> bildschirme() = 0;
    // geaendert is called whenever a screen comes, goes or changes its size,
    // perhaps several times for one change.
    virtual void bildschirmeBeobachten(std::function<void()> geaendert) = 0;
};
