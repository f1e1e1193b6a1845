// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Einstellungsspeicher;
class Fensterverwaltung;
class GlobalerHotkey;
class Instanzpruefung;
class Meldungen;
class Zwischenablage;

// All services of the platform that the windows and sequences reach, handed to
// them together; tests hand in fakes.
struct Dienste {
    Einstellungsspeicher& speicher;
    Meldungen& meldungen;
    Fensterverwaltung& fensterverwaltung;
    GlobalerHotkey& hotkey;
    Instanzpruefung& instanz;
    Zwischenablage& zwischenablage;
};
