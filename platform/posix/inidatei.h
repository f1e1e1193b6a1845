// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Changes to the text of an INI file as QSettings reads it, made on the bytes:
// every section, line and comment that no change touches keeps its bytes, so
// that a large file costs a copy and not a rewrite of every value (Qt 6.4's
// INI writer escapes character by character, about a second for 20 MB). A
// changed key loses every line of any spelling in its section and gets one
// new line at the end of the section's first occurrence.
namespace Inidatei {

struct Aenderung {
    QString abschnitt;
    QString schluessel; // empty: the whole section is removed
    QString wert;
};

// The text with the changes applied in their order.
QByteArray aendern(const QByteArray& text, const QList<Aenderung>& aenderungen);

// Whether the text holds no key of any section.
bool ohneSchluessel(const QByteArray& text);

// A key and a value as a line QSettings reads back exactly (without line
// break): the value escaped, quoted where needed, a leading "@" doubled.
QByteArray zeile(const QString& schluessel, const QString& wert);

} // namespace Inidatei
