// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/befehlskanal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

// The command channel as a Unix socket in a private folder of the instance
// lock, plain POSIX on both sides: the caller needs no Qt application object
// and no display, and the instance needs no Qt Network. The socket goes to
// the first of the private folders (the lock's, then the one beside the
// settings) where its place is free or holds a socket (one a killed instance
// left behind); a directory or anything else there is left alone, and a
// caller looks in the same folders in the same order, so that both agree
// without a word. The instance serves on its event loop through socket
// notifiers; it takes only connections of processes of this user
// (SO_PEERCRED), drops a caller that sends no line within two seconds,
// holds at most a bounded number of connections at once (the rest wait in
// the kernel's queue) and goes on listening whatever accept() fails with.
class UnixBefehlskanal : public Befehlskanal {
public:
    // verzeichnisse: the private folders in their order, asked anew for every
    // call (the lock finds its directory only when it is taken or found
    // taken); none without a lock.
    explicit UnixBefehlskanal(std::function<QStringList()> verzeichnisse);
    ~UnixBefehlskanal() override;
    UnixBefehlskanal(const UnixBefehlskanal&) = delete;
    UnixBefehlskanal& operator=(const UnixBefehlskanal&) = delete;

    Befehlsaustausch austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                 bool bisZumEnde = false,
                                 QDeadlineTimer endeFrist = QDeadlineTimer()) override;
    bool erreichbar() override;
    bool lauschen(Bearbeiter bearbeiten) override;

    // Connections served at once.
    static constexpr int hoechstVerbindungen = 32;

    class Verbindung;

private:
    enum class Platz { Frei, Socket, Besetzt };
    struct Ort {
        QString pfad;
        Platz platz;
        const char* grund; // why it is taken
    };
    // The socket's place in each private folder, in their order.
    std::vector<Ort> orte() const;
    void annehmen();
    void geschlossen(Verbindung* verbindung);

    std::function<QStringList()> verzeichnisse_;
    Bearbeiter bearbeiten_;
    int lauscher_ = -1;
    QByteArray gebunden_; // the socket's path while this instance listens there
    quint64 gebundenGeraet_ = 0;
    quint64 gebundenKnoten_ = 0;
    QSocketNotifier* lauschMelder_ = nullptr;
    QTimer* wiederAnnehmen_ = nullptr;
    bool knapp_ = false; // accepting failed, and was reported
    std::vector<std::shared_ptr<Verbindung>> verbindungen_;
};
