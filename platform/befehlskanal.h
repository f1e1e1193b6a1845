// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// The local socket through which a later start hands a command to the running
// instance. The client side is plain POSIX, so that a call that only passes a
// command on needs no Qt application object and no display; the server is a
// QLocalServer, which lacks the two checks below.

// The socket's path in the private runtime directory (verzeichnis); empty
// without one.
QString befehlsSocketPfad(const QString& verzeichnis);

struct Befehlsaustausch {
    enum class Ergebnis {
        NiemandDa,    // nothing listens at the path (yet)
        Beantwortet,  // answer holds the server's line
        Abgewiesen,   // the server closed the connection without an answer
        KeineAntwort, // no answer before the deadline
    };
    Ergebnis ergebnis = Ergebnis::NiemandDa;
    QByteArray antwort; // without its line break
};

// Sends one request line and reads one answer line, both before the deadline.
// With bisZumEnde the call also waits, until endeFrist, for the server to
// close the connection: a server ending its process closes it only then.
Befehlsaustausch befehlAustauschen(const QString& pfad, const QByteArray& anfrage,
                                   QDeadlineTimer frist, bool bisZumEnde = false,
                                   QDeadlineTimer endeFrist = QDeadlineTimer());

// Whether the process at the other end of a connected local socket runs as
// this process's user.
bool gleicherBenutzerAmSocket(qintptr socket);

// Keeps the connection open until this process ends, whatever becomes of the
// socket object, so that the peer learns of the end of the process by it.
void bisProzessendeOffenHalten(qintptr socket);
