// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

class Einstellungsspeicher;
class Form1;
class Systemanbindung;
struct Dienste;
struct GlobaleVariablen;

// Stores the window's outer top-left corner as altx and alty.
void positionSpeichern(const Form1& fenster, Einstellungsspeicher& speicher);

// The start-up of the main window, before it is first shown, and the save that
// runs once when it closes. Both work through Form1's public operations.
class Ablaeufe {
public:
    Ablaeufe(Form1& fenster, Systemanbindung& anbindung, GlobaleVariablen& variablen,
             Dienste& dienste);

    // The start-up: refuses a second instance, offers a reset after a run that did
    // not end cleanly, carries out a reset a second instance asked for, writes
    // the first-start defaults, reads every setting, restores and shows the
    // window, starts the hooks. False when the program is to end at once (a
    // second instance), without showing a window.
    bool programmStarten();

    // The exit save: writes the settings back and clears the crash marker,
    // all in one replacement of the settings file, then removes the icon and
    // the hooks.
    void abschlussSichern();

    // The session ends by a signal (SIGTERM, SIGHUP, SIGINT) or the session
    // manager lets the program go: the main window closes in order, so that
    // the exit save runs once (unless it ran already or the program ends
    // without saving). From then on no box is shown.
    void geordnetBeenden();

    // The session manager asks for the data to be saved before the session
    // ends: what the exit save writes is written, the program goes on.
    void sitzungSichern();

    // The process ends without a window event (the X server went away): what
    // the exit save writes is written from memory, without any window call.
    // Nothing happens before the end of start-up, after the exit save, or once
    // the program ends without saving.
    void notSichern();

    // The program ends without the exit save (after the settings cleanup);
    // nothing is written any more.
    void ohneSichernBeenden();

    // A write did not reach the disk (the store tells it once per run): the
    // user is told, unless the program is ending without a way to answer a
    // box.
    void schreibfehlerMelden(const QString& datei, const QString& grund);

private:
    bool zweiteInstanz();
    void absturzPruefen();
    bool sichernErlaubt() const;
    // Steps 2 to 5 of the exit save, as one batch.
    void einstellungenSichern(QPoint ecke, const QString& altText);

    Form1& f_;
    Systemanbindung& a_;
    GlobaleVariablen& v_;
    Dienste& d_;
    Einstellungsspeicher& s_;
    bool gestartet_ = false;
    bool ohneSichern_ = false;
    bool notGesichert_ = false;
    bool ohneMeldung_ = false;
};
