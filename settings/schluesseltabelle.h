// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/adressen.h"
#include "settings/globalevariablen.h"

#include <QStringList>

class Einstellungsspeicher;

// Names under which everything is stored.
namespace Ablage {
inline const QString anwendung = QStringLiteral("TarvoLinkGenerator");
inline const QString vorgaenger = QStringLiteral("RARudiverirerev");
inline const QString abschnitt = QStringLiteral("Startup");

inline const QString eingebauteUrlanfaenge = QStringLiteral("http://;https://;ftp://");
inline const QString standardBildendungen = QStringLiteral(".jpg;.jpeg;.gif;.png");
inline const QString standardUrlanfaenge = QStringLiteral("mailto:;ed2k://");
inline const QString standardSmileybasisurl = Adressen::webserver + QStringLiteral("/sl/smileys/");
inline const QString standardSmileyendung = QStringLiteral(".gif");
// alttext1, alttext2, ... of a first start.
inline const QStringList standardAltTexte = {QStringLiteral("[leer]"), QStringLiteral("Klick!"),
                                             QStringLiteral("hier")};
} // namespace Ablage

// Reading and writing one key of section "Startup" of the program by the rule of
// its row in the key table. Only keys mirrored by a shared variable have a row;
// einstellungLesen and einstellungSchreiben refuse any other name (returning false).
bool einstellungLesen(Einstellungsspeicher& speicher, GlobaleVariablen& variablen,
                      const QString& schluessel);
bool einstellungSchreiben(Einstellungsspeicher& speicher, const GlobaleVariablen& variablen,
                          const QString& schluessel);

// The raw text of a key of the program's section.
QString startupLesen(Einstellungsspeicher& speicher, const QString& schluessel);
bool startupSchreiben(Einstellungsspeicher& speicher, const QString& schluessel,
                      const QString& wert);

// The reading rules, for keys that are read outside the table.
bool boolLesen(const QString& text, bool standard);
qint32 int16Lesen(const QString& text, qint32 standard);
qint32 int32Lesen(const QString& text, qint32 standard);
