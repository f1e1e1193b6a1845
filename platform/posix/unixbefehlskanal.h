// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/befehlskanal.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

// The command channel as a Unix socket in the private directory of the
// instance lock, plain POSIX on both sides: the caller needs no Qt
// application object and no display, and the instance needs no Qt Network.
// The instance serves on its event loop through socket notifiers; it takes
// only connections of processes of this user (SO_PEERCRED), drops a caller
// that sends no line within two seconds, holds at most a bounded number of
// connections at once (the rest wait in the kernel's queue) and goes on
// listening whatever accept() fails with.
class UnixBefehlskanal : public Befehlskanal {
public:
    // pfad: where the socket is, asked anew for every call (the lock finds its
    // directory only when it is taken or found taken); empty without one.
    explicit UnixBefehlskanal(std::function<QString()> pfad);
    ~UnixBefehlskanal() override;
    UnixBefehlskanal(const UnixBefehlskanal&) = delete;
    UnixBefehlskanal& operator=(const UnixBefehlskanal&) = delete;

    Befehlsaustausch austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                 bool bisZumEnde = false,
                                 QDeadlineTimer endeFrist = QDeadlineTimer()) override;
    bool lauschen(Bearbeiter bearbeiten) override;

    // Connections served at once.
    static constexpr int hoechstVerbindungen = 32;

    class Verbindung;

private:
    void annehmen();
    void geschlossen(Verbindung* verbindung);

    std::function<QString()> pfad_;
    Bearbeiter bearbeiten_;
    int lauscher_ = -1;
    QSocketNotifier* lauschMelder_ = nullptr;
    QTimer* wiederAnnehmen_ = nullptr;
    std::vector<std::shared_ptr<Verbindung>> verbindungen_;
};

// The socket's path in the private directory verzeichnis; empty without one.
QString befehlsSocketPfad(const QString& verzeichnis);
