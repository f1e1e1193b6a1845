// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/einstellungsspeicher.h"

#include <QSettings>

#include <map>
#include <memory>

// The store on QSettings: one INI file per application,
// <config dir>/<application>/<application>.conf, each section a group.
class QSettingsSpeicher : public Einstellungsspeicher {
public:
    // konfigurationsVerzeichnis empty: the user's configuration directory
    // (XDG_CONFIG_HOME or ~/.config).
    explicit QSettingsSpeicher(const QString& konfigurationsVerzeichnis = QString());
    ~QSettingsSpeicher() override;

    QString lesen(const QString& anwendung, const QString& abschnitt,
                  const QString& schluessel) override;
    bool schreiben(const QString& anwendung, const QString& abschnitt, const QString& schluessel,
                   const QString& wert) override;
    bool abschnittLoeschen(const QString& anwendung, const QString& abschnitt) override;

    QString dateiPfad(const QString& anwendung) const;

private:
    // A fresh QSettings for every operation: it sees what other processes wrote
    // since, and its status (which QSettings never resets) speaks of this
    // operation alone. Qt keeps the parsed file cached while it is unchanged.
    std::unique_ptr<QSettings> datei(const QString& anwendung) const;

    // Reads go through one QSettings per application, made anew after every
    // write or deletion of this store, so that start-up's many reads do not
    // each set up a QSettings.
    QSettings& leseDatei(const QString& anwendung);

    QString verzeichnis_;
    std::map<QString, std::unique_ptr<QSettings>> leser_;
};
