// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/stat.h>

// What lies at the path of a file the program keeps.
enum class Dateiart {
    Fehlt,      // nothing there, not even a link
    Regulaer,   // a regular file, or a link that leads to one
    Unbrauchbar // anything else: FIFO, device, socket, directory, a link that
                // leads nowhere or in a circle, what another user owns
};

// A folder that only this user can change: this user's, writable by nobody
// else, and not reached through a link of another user. Its descriptor
// (O_DIRECTORY, close-on-exec), or -1 with the reason; fehlt tells a folder
// that is not there.
int privatenOrdnerOeffnen(const QString& pfad, QString* grund = nullptr, bool* fehlt = nullptr);

// Creates the directory and every missing parent with mode 0700; an existing
// directory is left as it is. False, with the system's reason, when it is
// not there afterwards.
bool verzeichnisPrivatAnlegen(const QString& pfad, QString* grund = nullptr);

// A file the program keeps (its settings), opened as what it was checked to
// be: looked at first, so that a FIFO or a device is normally not even
// opened, then opened without blocking and without following a link, and
// taken only when the open descriptor is a regular file of this user. A link
// of this user at the path is followed (links may lead on), one of another
// user never; every folder on the way is one that only this user can change.
class GepruefteDatei {
public:
    explicit GepruefteDatei(const QString& pfad);
    ~GepruefteDatei();
    GepruefteDatei(const GepruefteDatei&) = delete;
    GepruefteDatei& operator=(const GepruefteDatei&) = delete;

    Dateiart art() const { return art_; }
    // Why it is Unbrauchbar, as the user is told of it.
    const QString& grund() const { return grund_; }
    // The open file (read-only), -1 unless Regulaer.
    int datei() const { return datei_; }
    // The file's state when it was opened.
    const struct stat& info() const { return info_; }

    // Takes away group and other access (mode 0600 then), if it has any.
    void privatMachen();

    // The whole file; empty when it is missing. False with the system's reason.
    bool lesen(QByteArray* inhalt, QString* grund) const;

    // Replaces the file (the one a link leads to, the link staying) by one
    // that holds inhalt, in the folder that was checked: written beside it,
    // synced to disk and renamed over it, so that a process killed at any
    // moment leaves the old or the new file, and any failure (a full disk
    // included) leaves the old one. The new file is private (the old one's
    // mode for its owner, 0600 for a new one), and its modification time is
    // later than the old one's even within a millisecond, so that QSettings
    // sees the change. False with the system's reason.
    bool ersetzen(const QByteArray& inhalt, QString* grund) const;

private:
    void oeffnen(const QString& pfad, int verweise);
    void verweisFolgen(const QString& pfad, const struct stat& verweis, int verweise);
    void unbrauchbar(const QString& grund);
    void schliessen();

    Dateiart art_ = Dateiart::Fehlt;
    QString grund_;
    int ordner_ = -1;
    QByteArray name_;
    int datei_ = -1;
    struct stat info_ {};
};

// For tests: called after a file's path was looked at and before it is
// opened, the moment in which another process could put something else
// there.
void setPruefungsnaht(std::function<void(const QString& pfad)> naht);

// The system's text for an error number.
QString systemGrund(int fehler);
