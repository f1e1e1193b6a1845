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
    // True when the value is on disk (inside a batch: taken into it); callers
    // may ignore a failure.
    virtual bool schreiben(const QString& anwendung, const QString& abschnitt,
                           const QString& schluessel, const QString& wert) = 0;
    // False when there was nothing to delete or the deletion failed.
    virtual bool abschnittLoeschen(const QString& anwendung, const QString& abschnitt) = 0;

    // Writes and deletions between stapelBeginnen and the matching
    // stapelBeenden reach the disk together, as one replacement of each file,
    // when the outermost batch ends; reads in between already see them. A
    // process killed before that leaves the files as they were. stapelBeenden
    // is false when the batch did not reach the disk.
    virtual void stapelBeginnen() = 0;
    virtual bool stapelBeenden() = 0;
};

// One batch of the store for as long as it lives (see stapelBeginnen).
class Schreibstapel {
public:
    explicit Schreibstapel(Einstellungsspeicher& speicher) : speicher_(speicher) {
        speicher_.stapelBeginnen();
    }
    ~Schreibstapel() {
        if (offen_)
            speicher_.stapelBeenden();
    }
    Schreibstapel(const Schreibstapel&) = delete;
    Schreibstapel& operator=(const Schreibstapel&) = delete;

    // Ends the batch now; true when it reached the disk.
    bool beenden() {
        offen_ = false;
        return speicher_.stapelBeenden();
    }

private:
    Einstellungsspeicher& speicher_;
    bool offen_ = true;
};
