// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/befehlskanal.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

// The command channel as a named pipe whose name carries the user's SID and
// the session: the instance serves it through QLocalServer, open to this user
// alone, on its event loop; the caller talks to it through the plain Win32
// pipe calls, needing no Qt application object and no event loop. Each side
// checks that the process at the other end runs as this user. The instance
// drops a caller that sends no line within two seconds and holds a bounded
// number of connections at once.
class PipeBefehlskanal : public Befehlskanal {
public:
    // name: the pipe's name below \\.\pipe\ (tests use names of their own).
    explicit PipeBefehlskanal(const QString& name = standardName());
    ~PipeBefehlskanal() override;
    PipeBefehlskanal(const PipeBefehlskanal&) = delete;
    PipeBefehlskanal& operator=(const PipeBefehlskanal&) = delete;

    Befehlsaustausch austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                 bool bisZumEnde = false,
                                 QDeadlineTimer endeFrist = QDeadlineTimer()) override;
    bool lauschen(Bearbeiter bearbeiten) override;

    // "TarvoLinkgenerator-<user SID>-<session>".
    static QString standardName();

    // Connections served at once.
    static constexpr int hoechstVerbindungen = 32;

    class Verbindung;

private:
    void annehmen();
    void geschlossen(Verbindung* verbindung);

    QString name_;
    Bearbeiter bearbeiten_;
    QLocalServer* server_ = nullptr;
    std::vector<std::shared_ptr<Verbindung>> verbindungen_;
};
