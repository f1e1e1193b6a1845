#pragma once

#include <QString>

// What lies at the path of a file the program keeps: looked at without
// opening it, so that a FIFO or a device is never opened at all.
enum class Dateiart {
    Fehlt,      // nothing there, not even a link
    Regulaer,   // a regular file, or a link that leads to one
    Unbrauchbar // anything else: FIFO, device, socket, directory, a link
                // that leads nowhere or in a circle
};

// The kind of the path; for Unbrauchbar the reason in grund.
Dateiart dateiartPruefen(const QString& pfad, QString* grund = nullptr);

// Creates the directory and every missing parent with mode 0700; an existing
// directory is left as it is. False, with the system's reason, when it is
// not there afterwards.
bool verzeichnisPrivatAnlegen(const QString& pfad, QString* grund = nullptr);

// Takes away group and other access from a regular file of this user that
// has any (mode 0600 then); a private file keeps its mode.
void dateiPrivatMachen(const QString& pfad);

// The system's text for an error number.
QString systemGrund(int fehler);
