// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/fernbefehle.h"

#include <QString>
#include <QStringList>

// What a start of the program was asked to do by its command line.
struct Aufruf {
    enum class Art {
        Programm, // start, or pass befehl on to the running instance
        Hilfe,
        Version,
        Fehler, // fehler holds the German message
    };
    Art art = Art::Programm;
    Fernbefehl befehl = Fernbefehl::Keiner;
    QString fehler;
    // The only unknown options are Qt's own (-platform, -style, ...), which
    // QApplication takes out of the arguments: to be read again after it.
    bool qtOptionen = false;
};

// Reads the arguments, the program's name first. Option names are English, as
// usual on the command line; every text shown is German.
Aufruf aufrufLesen(const QStringList& argumente);

// The texts of --help and --version, each ending with a line break.
QString befehlszeilenHilfe();
QString befehlszeilenVersion();
