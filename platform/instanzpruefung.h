// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether another instance of the program is running for the same user.
class Instanzpruefung {
public:
    virtual ~Instanzpruefung() = default;
    // True for every instance started while the first one runs.
    virtual bool andereInstanzLaeuft() = 0;
};

// An advisory lock (flock) on a file that only this user can write: in the
// runtime directory when Qt accepts it, else in the private folder beside the
// settings (ersatzVerzeichnis; empty: <config dir>/TarvoLinkGenerator, made
// 0700). The system drops the lock when its process ends in any way, killed
// or crashed included, so a file left behind never blocks a start. A link is
// never followed there. When no lock can be taken at all, the check errs on
// the side of starting.
class LockDateiInstanzpruefung : public Instanzpruefung {
public:
    explicit LockDateiInstanzpruefung(const QString& ersatzVerzeichnis = QString());
    ~LockDateiInstanzpruefung() override;
    LockDateiInstanzpruefung(const LockDateiInstanzpruefung&) = delete;
    LockDateiInstanzpruefung& operator=(const LockDateiInstanzpruefung&) = delete;
    bool andereInstanzLaeuft() override;

private:
    enum class Ergebnis { Genommen, Belegt, Unmoeglich };
    Ergebnis sperren(const QString& verzeichnis);

    QString ersatzVerzeichnis_;
    int datei_ = -1; // open and locked while this instance is the first
};
