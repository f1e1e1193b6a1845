// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/einstellungsspeicher.h"
#include "platform/posix/inidatei.h"

#include <QList>
#include <QSettings>

#include <functional>
#include <map>
#include <memory>
#include <set>

// The store on QSettings: one INI file per application,
// <config dir>/<application>/<application>.conf, each section a group.
// QSettings reads it; writes change its bytes (Inidatei) and replace it
// whole, atomically, under QSettings' lock file.
//
// The file holds personal data (the address history): its folder is made
// 0700, the file 0600, and an existing file that others may read is narrowed
// to 0600. Only a regular file, or a link to one, is ever opened; anything
// else at the path (FIFO, device, directory, a dangling link) is a store that
// can be neither read nor written.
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
    void stapelBeginnen() override;
    bool stapelBeenden() override;

    QString dateiPfad(const QString& anwendung) const;

    // Told once, at the first write of this store that does not reach the
    // disk, with the file and the system's reason; every failure is also
    // logged.
    using Schreibfehler = std::function<void(const QString& datei, const QString& grund)>;
    void setSchreibfehlerBehandlung(Schreibfehler behandlung);

private:
    using Aenderung = Inidatei::Aenderung;

    // A fresh QSettings for every write or batch: made, it reads the file
    // again if another process changed it, and its status (which QSettings
    // never resets) speaks of this operation alone.
    std::unique_ptr<QSettings> datei(const QString& anwendung) const;

    // Reads go through one QSettings per application that lives as long as
    // the store. Qt shares one parsed copy of a file between the QSettings
    // that have it open, so the reader sees every write of this store, and a
    // large file is parsed once, not at every write. Null when the path is
    // unusable.
    QSettings* leseDatei(const QString& anwendung);

    // Makes the folder (private) when missing; false with the reason when the
    // path cannot take a write.
    bool vorbereiten(const QString& anwendung, QString* grund);
    void privatPruefen(const QString& anwendung);
    // Puts the changes into the file with one replacement, unless each is
    // there already; under QSettings' lock, so that a QSettings of another
    // process never writes at the same time.
    bool anwenden(const QString& anwendung, const QList<Aenderung>& aenderungen);
    void fehlschlag(const QString& anwendung, const QString& grund);

    QString verzeichnis_;
    std::map<QString, std::unique_ptr<QSettings>> leser_;
    // The changes of the open batch, per application, in order.
    std::map<QString, QList<Aenderung>> stapel_;
    int stapelTiefe_ = 0;
    std::set<QString> geprueft_;
    Schreibfehler schreibfehler_;
    bool gemeldet_ = false;
};
