// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The window-manager states of a top-level window that Qt has no portable
// switch for at run time.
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
};
