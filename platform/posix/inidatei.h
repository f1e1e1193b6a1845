// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qsettings/qsettingsablage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Changes to the text of an INI file as QSettings reads it, made on the bytes:
// every section, line and comment that no change touches keeps its bytes, so
// that a large file costs a copy and not a rewrite of every value (Qt 6.4's
// INI writer escapes character by character, about a second for 20 MB), and
// the file is written by the program's own checked writer (Qt 6.4's reports
// success on a full disk). A changed key loses every line of any spelling in
// its section and gets one new line at the end of the section's first
// occurrence; a section that is not there yet goes at the end.
//
// Made for what the program writes, and for nothing else: the changes of one
// call name one section, the keys and the section have plain names (an ASCII
// letter, then ASCII letters, digits and "_", as every key of the key table),
// and the section is not the root and not "General" in any letter case, which
// QSettings reads as the root. Such a name is written as it is and read back
// so, and the text before the first section (where a byte order mark is) is
// never touched. Anything else is refused (zulaessig), and asserted against.
// The file's own lines may be anything.
namespace Inidatei {

using Aenderung = Einstellungsaenderung;

// Whether the changes are of the kind this editor is made for (see above).
bool zulaessig(const QList<Aenderung>& aenderungen);

// The text with the changes applied in their order; nothing for changes that
// are not zulaessig.
std::optional<QByteArray> aendern(const QByteArray& text, const QList<Aenderung>& aenderungen);

// Whether the text holds no key of any section.
bool ohneSchluessel(const QByteArray& text);

} // namespace Inidatei
