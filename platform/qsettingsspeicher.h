#pragma once

#include "platform/einstellungsspeicher.h"

#include <QSettings>

#include <functional>
#include <map>
#include <memory>
#include <set>

// The store on QSettings: one INI file per application,
// <config dir>/<application>/<application>.conf, each section a group.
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
    // The writes of a batch to one file, on one QSettings that is synced
    // when the batch ends. No file when the path cannot be written.
    struct Stapel {
        std::unique_ptr<QSettings> datei;
        bool geaendert = false;
        bool geloescht = false;
    };

    // A fresh QSettings for every write or batch: it sees what other
    // processes wrote since, and its status (which QSettings never resets)
    // speaks of this operation alone. Qt keeps the parsed file cached while
    // it is unchanged.
    std::unique_ptr<QSettings> datei(const QString& anwendung) const;

    // Reads go through one QSettings per application, made anew after every
    // write or deletion of this store, so that start-up's many reads do not
    // each set up a QSettings. Null when the path is unusable.
    QSettings* leseDatei(const QString& anwendung);

    // Makes the folder and, when missing, the file, both private; false with
    // the reason when the path cannot take a write.
    bool vorbereiten(const QString& anwendung, QString* grund);
    void privatPruefen(const QString& anwendung);
    Stapel& stapelFuer(const QString& anwendung);
    bool synchronisieren(const QString& anwendung, QSettings& settings);
    void fehlschlag(const QString& anwendung, QString grund = QString());
    QString fehlerGrund(const QString& anwendung) const;

    QString verzeichnis_;
    std::map<QString, std::unique_ptr<QSettings>> leser_;
    std::map<QString, Stapel> stapel_;
    int stapelTiefe_ = 0;
    std::set<QString> geprueft_;
    Schreibfehler schreibfehler_;
    bool gemeldet_ = false;
};
