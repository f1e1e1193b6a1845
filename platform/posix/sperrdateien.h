// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/instanzpruefung.h"

#include <QString>
#include <QStringList>

// Advisory locks (flock) on files in a directory only this user may enter:
// the runtime directory when Qt accepts it, it is an absolute path and the
// lock can be taken there, else the private folder beside the settings. They
// are the instance lock, held by the first instance for its whole run, and a
// second one held by the instance that tells the user of the first. The
// system drops a lock when its process ends in any way, killed or crashed
// included, so a file left behind never blocks a start. A link is never
// followed there, and only a folder of this user that nobody else may write
// to is used. When no lock can be taken at all, the check errs on the side
// of starting, and every later instance asks.
class LockDateiInstanzpruefung : public Instanzpruefung {
public:
    // ersatzVerzeichnis: the private folder beside the settings, for when the
    // runtime directory is not private.
    explicit LockDateiInstanzpruefung(const QString& ersatzVerzeichnis);
    ~LockDateiInstanzpruefung() override;
    LockDateiInstanzpruefung(const LockDateiInstanzpruefung&) = delete;
    LockDateiInstanzpruefung& operator=(const LockDateiInstanzpruefung&) = delete;
    bool andereInstanzLaeuft() override;
    bool meldungUebernehmen() override;

    // The directory of the locks once andereInstanzLaeuft has found one;
    // empty before and without one.
    QString verzeichnis() const { return verzeichnis_; }

    // The private folders a channel of the instance may use, in the order in
    // which both sides try them: the directory of the locks, then the folder
    // beside the settings (made when missing). Empty without a lock, taken or
    // found taken: then two instances could not tell their channels apart.
    QStringList privateVerzeichnisse();

    // The descriptor of the instance lock while this process holds it, -1
    // otherwise: open without FD_CLOEXEC in a child that is to take it over.
    int sperrDeskriptor() const { return datei_; }
    // Takes over the instance lock that the process which started this one
    // held on descriptor deskriptor: kept when it is the lock file in one of
    // the lock directories, locked, else closed. True when kept; the check
    // then says that no other instance runs.
    bool sperreUebernehmen(int deskriptor);
    // Lets go of the lock once a started process holds it too; from then on
    // this process is not the first instance any more.
    void sperreAbgeben();

private:
    enum class Ergebnis { Genommen, Belegt, Unmoeglich };
    Ergebnis sperren(const QString& ordnerPfad, const char* dateiname, int& datei);
    // The runtime directory, if usable at all: Qt's choice, unless the
    // environment names one that is not an absolute path.
    QString laufzeitVerzeichnis();

    QString ersatzVerzeichnis_;
    QString verzeichnis_;
    int datei_ = -1;         // open and locked while this instance is the first
    int meldungsDatei_ = -1; // open and locked while this instance tells the user
    bool relativGemeldet_ = false;
};
