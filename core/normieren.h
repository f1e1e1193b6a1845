// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/textlist.h"

// What decides whether a text is a usable address.
struct Erkennungsregeln {
    bool emailerkennung = true;
    bool iLinkerkennung = true;
    // The built-in beginnings followed by the user's own ones.
    TextList urlanfaengeListe;
};

// The normalised address, or the empty text when link is not accepted; a text
// holding a line break, a tab or another control character never is.
QString normieren(const QString& link, const Erkennungsregeln& regeln);
