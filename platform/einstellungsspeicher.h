// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user store of (application, section, key) texts. A missing key reads
// as the empty text; key names meet whatever their letter case.
class Einstellungsspeicher {
public:
    virtual ~Einstellungsspeicher() = default;

    virtual QString lesen(const QString& anwendung, const QString& abschnitt,
                          const QString& schluessel) = 0;
    // True when the value is on disk; callers may ignore a failure.
    virtual bool schreiben(const QString& anwendung, const QString& abschnitt,
                           const QString& schluessel, const QString& wert) = 0;
    // False when there was nothing to delete or the deletion failed.
    virtual bool abschnittLoeschen(const QString& anwendung, const QString& abschnitt) = 0;
};
