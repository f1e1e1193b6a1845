// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zwischenablage.h"

#include <xcb/xcb.h>

#include <optional>

// Reads the text of the CLIPBOARD selection from the program that owns it,
// on an X connection of its own, so that neither the question nor a late
// answer reaches Qt's event queue, and everything about the read dies with
// the connection.
//
// It asks for the owner's list of forms (TARGETS), then for the text in the
// best form the owner offers (textformen.h), also in pieces (INCR). The whole
// read ends at a deadline, and at once when the owner goes away: XFixes tells
// of its window destroyed or its connection closed. When another program
// takes the clipboard meanwhile, the read begins again with it.
class X11Ableser {
public:
    enum class Ausgang {
        Gelesen,        // inhalt holds the text, or nothing when there is none
        EigenerBesitz,  // the program owns the clipboard itself
        OhneVerbindung, // no connection to the X server could be made
    };

    // Larger texts are read as far as this many bytes: an address is never so
    // long, and the input box takes the first 32767 characters anyway.
    static constexpr qsizetype hoechstBytes = qsizetype(16) << 20;

    // eigenesFenster: the window the program owns the clipboard with; it
    // cannot answer while the program waits here.
    Ausgang lesen(xcb_window_t eigenesFenster, int wartezeitMs);

    const std::optional<Zwischenablage::Inhalt>& inhalt() const { return inhalt_; }

private:
    std::optional<Zwischenablage::Inhalt> inhalt_;
};
