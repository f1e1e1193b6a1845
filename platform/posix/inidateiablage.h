// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qsettings/qsettingsablage.h"

// The settings as INI files, one per application:
// <config dir>/<application>/<application>.conf, each section a group.
// QSettings reads them, through the descriptor that was checked (see
// GepruefteDatei); a batch changes a file's bytes (Inidatei) and replaces it
// whole, atomically, under QSettings' lock file.
//
// A file holds personal data (the address history): its folder is made 0700,
// the file 0600, and an existing file that others may read is narrowed to
// 0600 when it is read. Only a regular file of this user, or a link of this
// user to one, in a folder that only this user can change, is ever used;
// anything else at the path (FIFO, device, directory, a link that leads
// nowhere, what another user owns or could swap) can be neither read nor
// written.
class IniDateiAblage : public QSettingsAblage {
public:
    // konfigurationsVerzeichnis empty: the user's configuration directory
    // (XDG_CONFIG_HOME or ~/.config).
    explicit IniDateiAblage(const QString& konfigurationsVerzeichnis = QString());

    QString dateiPfad(const QString& anwendung) const;

    QString ort(const QString& anwendung) const override;
    std::unique_ptr<QSettings> oeffnen(const QString& anwendung) override;
    bool aktualisieren(const QString& anwendung, QSettings& leser) override;
    bool aendern(const QString& anwendung, const QList<Einstellungsaenderung>& aenderungen,
                 QString* grund) override;

private:
    QString verzeichnis_;
};
