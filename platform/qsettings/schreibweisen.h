// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariant>

// The stored spellings of a key in the current group of settings: the exact
// one first, then every other that differs only in letter case.
QStringList schreibweisen(QSettings& settings, const QString& schluessel);

// A stored value as the text the program wrote. A hand-written value with an
// unquoted comma comes back from an INI file as a list: joined again by commas.
QString alsText(const QVariant& wert);
