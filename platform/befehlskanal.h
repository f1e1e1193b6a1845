// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <functional>
#include <memory>

// What one request to the running instance brought back.
struct Befehlsaustausch {
    enum class Ergebnis {
        NiemandDa,    // nothing listens (yet)
        Beantwortet,  // antwort holds the instance's line
        Abgewiesen,   // the instance closed the connection without an answer
        KeineAntwort, // no answer before the deadline
        KeinOrt,      // the channel has no safe place at all
    };
    Ergebnis ergebnis = Ergebnis::NiemandDa;
    QByteArray antwort; // without its line break
};

// The protocol itself, the same over every kind of connection.

// Moves bytes over one connection before the deadline, out (schreiben) or in:
// how many; 0 when a read finds the connection closed; -1 when it broke; -2
// when the deadline passed.
using Uebertragung =
    std::function<qint64(bool schreiben, char* puffer, qint64 laenge, QDeadlineTimer frist)>;

// The caller's side, once connected: the request line out, one answer line (at
// most 1 KiB) in, both before frist; with bisZumEnde then the wait, until
// endeFrist, for the instance to close its end.
Befehlsaustausch anfrageAustauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                    bool bisZumEnde, QDeadlineTimer endeFrist,
                                    const Uebertragung& uebertragen);

// The instance's side: the request line as its pieces arrive.
class Anfragezeile {
public:
    // How long the instance waits for a caller's line, and the longest line.
    static constexpr int fristMs = 2000;
    static constexpr qsizetype hoechstens = 64;

    enum class Stand { Unvollstaendig, Zulang, Vollstaendig };
    Stand anhaengen(const char* daten, qsizetype laenge);
    // The line without its break and surrounding blanks, once Vollstaendig.
    QByteArray zeile() const;

private:
    QByteArray puffer_;
};

// One request that reached the running instance, waiting for its answer.
class Befehlsanfrage {
public:
    virtual ~Befehlsanfrage() = default;
    // Whether the caller still waits: one that gave up has reported a failure
    // already, and the command is not to be carried out any more.
    virtual bool offen() const = 0;
    // Answers with one line and closes the connection; with bisProzessende the
    // caller sees it closed only when this process has ended.
    virtual void antworten(const QByteArray& zeile, bool bisProzessende = false) = 0;
};

// The channel through which a later start of the program hands its command to
// the running instance: one request line and one answer line per connection,
// and nobody but this user reaches it.
class Befehlskanal {
public:
    using Bearbeiter = std::function<void(const QByteArray& anfrage,
                                          std::shared_ptr<Befehlsanfrage> anfrageObjekt)>;

    virtual ~Befehlskanal() = default;

    // The caller's side: sends one request line and reads one answer line, both
    // before the deadline. With bisZumEnde it also waits, until endeFrist, for
    // the instance to close the connection, which an instance that ends its
    // process does only then. Blocks; needs no event loop.
    virtual Befehlsaustausch austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                         bool bisZumEnde = false,
                                         QDeadlineTimer endeFrist = QDeadlineTimer()) = 0;

    // Whether the channel has a safe place at all, as both sides find it.
    virtual bool erreichbar() = 0;

    // The running instance's side: from now on every request line that arrives
    // goes to bearbeiten, on the event loop. False when it cannot listen (a
    // diagnostic says why).
    virtual bool lauschen(Bearbeiter bearbeiten) = 0;
};
