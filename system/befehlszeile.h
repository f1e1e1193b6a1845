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
    // The descriptor of the instance lock that the start which started this
    // one handed over (a hidden option); -1 without one.
    int sperre = -1;
};

// Reads the arguments, the program's name first. Option names are English, as
// usual on the command line; every text shown is German.
Aufruf aufrufLesen(const QStringList& argumente);

// The arguments for the program that a start with a command starts when
// none runs (the program's name first): its own but without the command, so
// that the new program does not carry it out as well, and with the
// descriptor of the instance lock it is to take over (-1: none).
QStringList instanzArgumente(const QStringList& argumente, int sperre);

// The texts of --help and --version, each ending with a line break.
QString befehlszeilenHilfe();
QString befehlszeilenVersion();
