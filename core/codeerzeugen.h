// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/normieren.h"

// Markup longer than this is no markup: placeholders inside long addresses, link
// texts or templates could otherwise multiply into hundreds of megabytes.
inline constexpr qsizetype hoechsteCodeLaenge = qsizetype(1) << 20;

// Everything the markup generation reads besides the two boxes.
struct Erzeugungsregeln {
    Erkennungsregeln erkennung;
    bool smileysaktiviert = true;
    TextList bildendungenListe;
    QString aktiveLinkSyntax;
    QString aktiveBildSyntax;
    QString smileybasisurl;
    QString smileyendung;
};

// The finished markup for an address (already trimmed by the caller) and a link
// text, or the empty text when there is none: also for an address that holds
// a line break, a tab or another control character.
QString codeErzeugen(const QString& eingabe, const QString& altText,
                     const Erzeugungsregeln& regeln);
