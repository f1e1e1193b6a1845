// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/einstellungsspeicher.h"
#include "platform/qsettings/qsettingsablage.h"

#include <functional>
#include <map>
#include <memory>

// The store on QSettings, one set of settings per application, each section a
// group; where they lie and how a batch reaches them is the Ablage's. Reads go
// through one QSettings per application, made anew once this store has
// written. Every write and every batch becomes one call of
// QSettingsAblage::aendern, and none at all when each of its values is stored
// already, as the settings are stored by then (another process may have
// changed them). The first failure is told once.
class QSettingsSpeicher : public Einstellungsspeicher {
public:
    explicit QSettingsSpeicher(QSettingsAblage& ablage);
    ~QSettingsSpeicher() override;

    QString lesen(const QString& anwendung, const QString& abschnitt,
                  const QString& schluessel) override;
    bool schreiben(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
                   const QString& wert) override;
    bool abschnittLoeschen(const QString& anwendung, const QString& abschnitt) override;
    void stapelBeginnen() override;
    bool stapelBeenden() override;

    // Told once, at the first write of this store that does not reach the
    // stored settings, with where they are and the reason; every failure is
    // also logged.
    using Schreibfehler = std::function<void(const QString& ort, const QString& grund)>;
    void setSchreibfehlerBehandlung(Schreibfehler behandlung);

private:
    // The settings as stored, null when there are none or they are unreadable.
    QSettings* leser(const QString& anwendung);
    // The same, first brought up to what is stored now.
    QSettings* aktuellerLeser(const QString& anwendung);
    bool anwenden(const QString& anwendung, const QList<Einstellungsaenderung>& aenderungen);
    void fehlschlag(const QString& anwendung, const QString& grund);

    QSettingsAblage& ablage_;
    std::map<QString, std::unique_ptr<QSettings>> leser_;
    // The changes of the open batch, per application, in order.
    std::map<QString, QList<Einstellungsaenderung>> stapel_;
    int stapelTiefe_ = 0;
    Schreibfehler schreibfehler_;
    bool gemeldet_ = false;
};
