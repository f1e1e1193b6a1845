// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/fernbefehle.h"

#include "platform/befehlskanal.h"
#include "platform/protokoll.h"
#include "platform/sperrdateien.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVariant>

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

// How long a caller waits for the instance, and the instance for a caller's
// request.
constexpr int antwortfristMs = 2000;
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

int keineAntwort() {
    return fehlschlag(
        Rueckgabe::keineAntwort,
        QStringLiteral(
            "Tarvo Linkgenerator läuft, hat aber nicht innerhalb von 2 Sekunden geantwortet."));
}

} // namespace

std::optional<int> fernbefehlSenden(Fernbefehl befehl, LockDateiInstanzpruefung& instanz) {
    using E = Befehlsaustausch::Ergebnis;
    const QByteArray wort = wortFuer(befehl);
    const QDeadlineTimer frist(antwortfristMs);
    for (;;) {
        // The lock tells whether an instance runs, and where its socket is;
        // taken here, this start is the instance. An instance may still be
        // starting (it listens once its window is up) or just ending: the
        // lock is asked again until the deadline.
        if (!instanz.andereInstanzLaeuft()) {
            if (befehl == Fernbefehl::Beenden)
                return Rueckgabe::erledigt;
            return std::nullopt;
        }
        const Befehlsaustausch a = befehlAustauschen(befehlsSocketPfad(instanz.verzeichnis()), wort,
                                                     frist, befehl == Fernbefehl::Beenden,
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
        case E::KeineAntwort:
            return keineAntwort();
        case E::NiemandDa:
            break;
        }
        if (frist.hasExpired())
            return keineAntwort();
        QThread::msleep(20);
    }
}

Fernbefehlsserver::Fernbefehlsserver(Ausfuehren ausfuehren, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), ausfuehren_(std::move(ausfuehren)) {
    // The socket itself owner-only, in a directory only the user can enter.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Fernbefehlsserver::annehmen);
}

Fernbefehlsserver::~Fernbefehlsserver() = default;

bool Fernbefehlsserver::starten(const QString& pfad) {
    if (pfad.isEmpty()) {
        qCWarning(tarvoLog, "no private runtime directory: commands from the command line are off");
        return false;
    }
    QLocalServer::removeServer(pfad);
    if (!server_->listen(pfad)) {
        qCWarning(tarvoLog) << "cannot listen for commands at" << pfad << ":"
                            << server_->errorString();
        return false;
    }
    return true;
}

void Fernbefehlsserver::annehmen() {
    while (QLocalSocket* verbindung = server_->nextPendingConnection()) {
        // The directory keeps others out already; this holds should its
        // permissions ever be wider.
        if (!gleicherBenutzerAmSocket(verbindung->socketDescriptor())) {
            qCWarning(tarvoLog, "command from another user refused");
            verbindung->abort();
            verbindung->deleteLater();
            continue;
        }
        connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        connect(verbindung, &QLocalSocket::readyRead, this,
                [this, verbindung] { lesen(verbindung); });
        // A caller that sends nothing is not kept.
        QTimer::singleShot(antwortfristMs, verbindung, [verbindung] {
            if (!verbindung->property("befehlGelesen").toBool())
                verbindung->abort();
        });
        lesen(verbindung);
    }
}

void Fernbefehlsserver::lesen(QLocalSocket* verbindung) {
    if (verbindung->property("befehlGelesen").toBool())
        return;
    if (!verbindung->canReadLine()) {
        if (verbindung->bytesAvailable() > 64)
            verbindung->abort();
        return;
    }
    verbindung->setProperty("befehlGelesen", true);
    const std::optional<Fernbefehl> befehl = befehlFuer(verbindung->readLine(65).trimmed());
    if (!befehl) {
        verbindung->write(antwortUnbekannt);
        verbindung->write("\n");
        verbindung->disconnectFromServer();
        return;
    }
    // Carried out after this event, as a press of the hotkey: reading the
    // clipboard waits for other clients' answers.
    QMetaObject::invokeMethod(
        this,
        [this, v = QPointer<QLocalSocket>(verbindung), b = *befehl] {
            ausfuehrenUndAntworten(v, b);
        },
        Qt::QueuedConnection);
}

void Fernbefehlsserver::ausfuehrenUndAntworten(QLocalSocket* verbindung, Fernbefehl befehl) {
    // A caller that gave up has reported a failure: nothing happens then.
    if (!verbindung || verbindung->state() != QLocalSocket::ConnectedState)
        return;
    const QPointer<QLocalSocket> v(verbindung);
    const Fernergebnis ergebnis = ausfuehren_(befehl);
    if (!v || v->state() != QLocalSocket::ConnectedState)
        return;
    v->write(ergebnis == Fernergebnis::Erledigt ? antwortErledigt : antwortDialogOffen);
    v->write("\n");
    v->flush();
    // "--quit" returns once this process has ended, so that a start right
    // after it does not meet the instance still running.
    if (befehl == Fernbefehl::Beenden && ergebnis == Fernergebnis::Erledigt)
        bisProzessendeOffenHalten(v->socketDescriptor());
    v->disconnectFromServer();
}
