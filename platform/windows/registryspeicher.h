// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/einstellungsspeicher.h"

#include <functional>

// The store in the registry through QSettings' native format: each
// application a key HKEY_CURRENT_USER\Software\<application>, each section a
// key below it, each setting a string value. The registry compares value
// names without regard to letter case.
class RegistrySpeicher : public Einstellungsspeicher {
public:
    // wurzel: the key the applications lie below (tests use one of their own).
    explicit RegistrySpeicher(
        const QString& wurzel = QStringLiteral("HKEY_CURRENT_USER\\Software"));

    QString lesen(const QString& anwendung, const QString& abschnitt,
                  const QString& schluessel) override;
    bool schreiben(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
                   const QString& wert) override;
    bool abschnittLoeschen(const QString& anwendung, const QString& abschnitt) override;
    void stapelBeginnen() override {}
    bool stapelBeenden() override { return true; }

    QString pfad(const QString& anwendung) const;

    // Told once, at the first write that does not reach the registry.
    using Schreibfehler = std::function<void(const QString& ort, const QString& grund)>;
    void setSchreibfehlerBehandlung(Schreibfehler behandlung) {
        schreibfehler_ = std::move(behandlung);
    }

private:
    void fehlschlag(const QString& anwendung);

    QString wurzel_;
    Schreibfehler schreibfehler_;
    bool gemeldet_ = false;
};
