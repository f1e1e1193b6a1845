// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/fernbefehle.h"

#include "platform/befehlskanal.h"
#include "platform/instanzpruefung.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>

namespace {

// The words on the socket: a request is the command's option name, an answer
// tells what became of it.
struct Befehlswort {
    Fernbefehl befehl;
    const char* wort;
};
constexpr Befehlswort befehlswoerter[] = {
    {Fernbefehl::ZwischenablageUmwandeln, "convert-clipboard"},
    {Fernbefehl::Zeigen, "show"},
    {Fernbefehl::Beenden, "quit"},
};
constexpr char antwortErledigt[] = "ok";
constexpr char antwortDialogOffen[] = "dialog";
constexpr char antwortUnbekannt[] = "unbekannt";

// How long a caller waits for the instance.
constexpr int antwortfristMs = 2000;
// How much longer it waits for an instance it has started: the start-up, up
// to the window shown, on a machine under load.
constexpr int startfristMs = 10000;
// How long "--quit" waits, after the answer, for the instance's process to end.
constexpr int endefristMs = 5000;

QByteArray wortFuer(Fernbefehl befehl) {
    for (const Befehlswort& b : befehlswoerter) {
        if (b.befehl == befehl)
            return b.wort;
    }
    return QByteArray();
}

std::optional<Fernbefehl> befehlFuer(const QByteArray& wort) {
    for (const Befehlswort& b : befehlswoerter) {
        if (wort == b.wort)
            return b.befehl;
    }
    return std::nullopt;
}

int fehlschlag(int rueckgabe, const QString& text) {
    std::fputs(QString(QStringLiteral("tarvo-linkgenerator: ") + text + u'\n').toLocal8Bit(),
               stderr);
    return rueckgabe;
}

// gestartet: the instance is one this start has started.
int keineAntwort(bool gestartet) {
    return fehlschlag(
        Rueckgabe::keineAntwort,
        gestartet
            ? QStringLiteral("Tarvo Linkgenerator wurde gestartet, hat aber nicht rechtzeitig "
                             "geantwortet.")
            : QStringLiteral("Tarvo Linkgenerator läuft, hat aber nicht innerhalb von 2 Sekunden "
                             "geantwortet."));
}

int keinOrt() {
    return fehlschlag(
        Rueckgabe::keineAntwort,
        QStringLiteral("Für die Befehle an Tarvo Linkgenerator gibt es keinen "
                       "sicheren Ort: Weder das Laufzeitverzeichnis noch der Ordner "
                       "der Einstellungen ist nur diesem Benutzer zugänglich und "
                       "frei (Näheres auf der Standardfehlerausgabe des Programms)."));
}

} // namespace

int fernbefehlSenden(Fernbefehl befehl, Instanzpruefung& instanz, Befehlskanal& kanal,
                     const std::function<bool()>& instanzStarten) {
    using E = Befehlsaustausch::Ergebnis;
    const QByteArray wort = wortFuer(befehl);
    QDeadlineTimer frist(antwortfristMs);
    bool gestartet = false;
    for (;;) {
        // The instance check tells whether an instance runs; passed here, this
        // start holds the lock. An instance may still be starting (it listens
        // once it is sure to be the only one) or just ending: the lock is
        // asked again until the deadline.
        if (!instanz.andereInstanzLaeuft()) {
            if (befehl == Fernbefehl::Beenden)
                return Rueckgabe::erledigt;
            // The lock was the started program's: it has ended meanwhile.
            if (gestartet)
                return fehlschlag(Rueckgabe::keineAntwort,
                                  QStringLiteral("Tarvo Linkgenerator wurde gestartet, hat sich "
                                                 "aber beendet, ohne den Befehl auszuführen; "
                                                 "ein Start ohne Option zeigt, warum."));
            if (!kanal.erreichbar())
                return keinOrt();
            if (!instanzStarten())
                return fehlschlag(
                    Rueckgabe::keineAntwort,
                    QStringLiteral("Tarvo Linkgenerator konnte nicht gestartet werden."));
            gestartet = true;
            frist = QDeadlineTimer(startfristMs + antwortfristMs);
            continue;
        }
        const Befehlsaustausch a = kanal.austauschen(wort, frist, befehl == Fernbefehl::Beenden,
                                                     QDeadlineTimer(antwortfristMs + endefristMs));
        switch (a.ergebnis) {
        case E::Beantwortet:
            if (a.antwort == antwortErledigt)
                return Rueckgabe::erledigt;
            if (a.antwort == antwortDialogOffen)
                return fehlschlag(Rueckgabe::dialogOffen,
                                  QStringLiteral("In Tarvo Linkgenerator ist gerade ein Dialog "
                                                 "geöffnet; der Befehl wurde nicht ausgeführt."));
            return fehlschlag(
                Rueckgabe::keineAntwort,
                QStringLiteral("Der laufende Tarvo Linkgenerator kennt diesen Befehl nicht."));
        case E::Abgewiesen:
            return fehlschlag(Rueckgabe::keineAntwort,
                              QStringLiteral("Tarvo Linkgenerator hat den Befehl abgewiesen."));
        case E::KeinOrt:
            return keinOrt();
        case E::KeineAntwort:
            return keineAntwort(gestartet);
        case E::NiemandDa:
            break;
        }
        if (frist.hasExpired())
            return keineAntwort(gestartet);
        QThread::msleep(20);
    }
}

Fernbefehlsserver::Fernbefehlsserver(Befehlskanal& kanal, Ausfuehren ausfuehren, QObject* parent)
    : QObject(parent), kanal_(kanal), ausfuehren_(std::move(ausfuehren)) {}

bool Fernbefehlsserver::starten() {
    return kanal_.lauschen(
        [this](const QByteArray& anfrage, std::shared_ptr<Befehlsanfrage> anfrageObjekt) {
            bearbeiten(anfrage, anfrageObjekt);
        });
}

void Fernbefehlsserver::bearbeiten(const QByteArray& anfrage,
                                   const std::shared_ptr<Befehlsanfrage>& anfrageObjekt) {
    const std::optional<Fernbefehl> befehl = befehlFuer(anfrage);
    if (!befehl) {
        anfrageObjekt->antworten(antwortUnbekannt);
        return;
    }
    // Carried out after this event, as a press of the hotkey: reading the
    // clipboard waits for other clients' answers.
    QMetaObject::invokeMethod(
        this,
        [this, anfrageObjekt, b = *befehl] {
            // A caller that gave up has reported a failure: nothing happens then.
            if (!anfrageObjekt->offen())
                return;
            const Fernergebnis ergebnis = ausfuehren_(b);
            // "--quit" returns once this process has ended, so that a start
            // right after it does not meet the instance still running.
            anfrageObjekt->antworten(
                ergebnis == Fernergebnis::Erledigt ? antwortErledigt : antwortDialogOffen,
                b == Fernbefehl::Beenden && ergebnis == Fernergebnis::Erledigt);
        },
        Qt::QueuedConnection);
}
