// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Zwischenablage;

// Watches the clipboard selection (never X11's primary selection): every
// change made by another program whose text is an address goes to the main
// window as if "Aus Zwischenablage" had been pressed. The program's own output
// is recognised twice and ignored: by its marker format, and by its text,
// because clipboard managers take every new content back as plain text
// without the marker.
class WatchClipboardM : public QObject {
    Q_OBJECT

public:
    // The text that decides is judged on its first this many characters.
    static constexpr int hoechstLaenge = 32767;

    WatchClipboardM(Zwischenablage& ablage, std::function<QString(const QString&)> normieren,
                    std::function<void()> ausZwischenablage, QObject* parent = nullptr);

    void ueberwachungStarten();
    void ueberwachungBeenden();
    bool laeuft() const { return laeuft_; }

    // Remembers a text the program put on the clipboard, whether or not it
    // is watching now: a manager may hand it back any time later in the run.
    void ausgabeMerken(const QString& text);
    bool istEigeneAusgabe(const QString& text) const;

    // The handling of one change; public for the watcher's tests.
    void aenderung();

private:
    // A manager offers its last few dozen or hundred entries again; markup
    // published before those is forgotten, so that the memory stays small.
    static constexpr qsizetype gemerkteAusgaben = 1024;

    Zwischenablage& ablage_;
    std::function<QString(const QString&)> normieren_;
    std::function<void()> ausZwischenablage_;
    bool laeuft_ = false;
    QList<size_t> ausgaben_; // hashes of the published texts, the newest last
};
