// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Befehlsanfrage;
class Befehlskanal;
class Instanzpruefung;

// A command that a later start of the program hands to the running instance.
enum class Fernbefehl {
    Keiner,
    ZwischenablageUmwandeln, // --convert-clipboard: as the hotkey
    Zeigen,                  // --show: as a left click on the tray icon
    Beenden,                 // --quit: as "&Beenden"
};

// What the running instance made of a command.
enum class Fernergebnis {
    Erledigt,
    DialogOffen, // a dialog of the program stood in the way; nothing happened
};

// The exit codes of a start that passed a command on.
namespace Rueckgabe {
inline constexpr int erledigt = 0;
inline constexpr int falscherAufruf = 1;
inline constexpr int keineAntwort = 2;
inline constexpr int dialogOffen = 3;
} // namespace Rueckgabe

// Hands the command to the running instance and waits at most two seconds for
// its answer; an instance that is still starting is waited for within the
// same time. With no instance running, "--quit" returns 0 at once; any other
// command starts the program through instanzStarten, as a process of its own
// that takes over the instance lock this start now holds, and hands the
// command to it once it listens, waiting for its start-up as well. Returns
// the exit code for this start, with a German message on stderr for a
// failure.
int fernbefehlSenden(Fernbefehl befehl, Instanzpruefung& instanz, Befehlskanal& kanal,
                     const std::function<bool()>& instanzStarten);

// The running instance's end of the commands: each request on the channel is
// carried out after the event that brought it, as a press of the hotkey, and
// answered once done.
class Fernbefehlsserver : public QObject {
    Q_OBJECT

public:
    using Ausfuehren = std::function<Fernergebnis(Fernbefehl)>;

    Fernbefehlsserver(Befehlskanal& kanal, Ausfuehren ausfuehren, QObject* parent = nullptr);

    // Listens on the channel; false when it cannot.
    bool starten();

private:
    void bearbeiten(const QByteArray& anfrage,
                    const std::shared_ptr<Befehlsanfrage>& anfrageObjekt);

    Befehlskanal& kanal_;
    Ausfuehren ausfuehren_;
};
