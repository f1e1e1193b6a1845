// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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

// Reads a regular file (or the file a link leads to) whole; a missing file
// is empty. Never blocks on anything else at the path. False with the
// system's reason.
bool dateiLesen(const QString& pfad, QByteArray* inhalt, QString* grund = nullptr);

// Replaces the file at pfad (the file a link leads to, the link staying) by
// one that holds inhalt: written beside it, synced to disk and renamed over
// it, so that a process killed at any moment leaves the old or the new file,
// and any failure (a full disk included) leaves the old one. The new file
// keeps the old one's mode (0600 for a new one), and its modification time is
// later than the old one's even within a millisecond, so that QSettings sees
// the change. False with the system's reason.
bool dateiErsetzen(const QString& pfad, const QByteArray& inhalt, QString* grund = nullptr);

// The system's text for an error number.
QString systemGrund(int fehler);
