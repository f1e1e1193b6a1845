// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Image markup for a smiley shortcut (":)", ";-)", ":?:" ...) or a free file
// name introduced by a colon, filled into bildSyntax.
QString smileyErzeugen(const QString& eingabe, const QString& bildSyntax,
                       const QString& smileybasisurl, const QString& smileyendung);
