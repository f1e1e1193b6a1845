// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/befehlskanal.h"

#include <QString>

#include <memory>
#include <vector>

#include <windows.h>

class QWinEventNotifier;

// The command channel as a named pipe whose name carries the user's SID and
// the session, open to this user alone (its DACL), served by the instance on
// its event loop through overlapped I/O, and reached by the caller through
// the plain pipe calls, which need no Qt application object and no event
// loop. Each side checks that the process at the other end runs as this
// user; the instance creates the pipe as its first instance, so that a pipe
// of that name made by anyone else is never served. A caller that connects
// in the moment between a pipe instance's creation and the instance's wait
// for it is served as well (the pipe reports it as connected already). The
// instance drops a caller that sends no line within two seconds and holds a
// bounded number of connections at once.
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
    // A named pipe needs no place on disk: always.
    bool erreichbar() override { return true; }
    bool lauschen(Bearbeiter bearbeiten) override;

    // "TarvoLinkgenerator-<user SID>-<session>".
    static QString standardName();

    // Connections served at once.
    static constexpr int hoechstVerbindungen = 32;

    class Verbindung;

private:
    // Makes the next pipe instance and waits for a caller on it.
    bool instanzAnbieten();
    // A caller has connected to the instance offered.
    void verbunden();
    void geschlossen(Verbindung* verbindung);

    QString name_;
    Bearbeiter bearbeiten_;
    bool erste_ = true;
    HANDLE angeboten_ = INVALID_HANDLE_VALUE; // the instance waiting for a caller
    OVERLAPPED warten_{};
    bool schonVerbunden_ = false; // connected before the wait for it began
    QWinEventNotifier* melder_ = nullptr;
    std::vector<std::shared_ptr<Verbindung>> verbindungen_;
};
