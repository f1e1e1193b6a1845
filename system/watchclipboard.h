// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The MIME format that marks the program's own clipboard writes.
inline const QString eigenesClipboardFormat = QStringLiteral("application/x-tarvo-linkgenerator");

// Watches the clipboard selection (never X11's primary selection): every
// change made by another program whose text is an address goes to the main
// window as if "Aus Zwischenablage" had been pressed. Changes that carry the
// program's own marker are its own output and are ignored.
class WatchClipboardM : public QObject {
    Q_OBJECT

public:
    // The text that decides is judged on its first this many characters.
    static constexpr int hoechstLaenge = 32767;

    WatchClipboardM(std::function<QString(const QString&)> normieren,
                    std::function<void()> ausZwischenablage, QObject* parent = nullptr);

    void ueberwachungStarten();
    void ueberwachungBeenden();
    bool laeuft() const { return laeuft_; }

    // The handling of one change; public for the watcher's tests.
    void aenderung();

private:
    std::function<QString(const QString&)> normieren_;
    std::function<void()> ausZwischenablage_;
    bool laeuft_ = false;
};
