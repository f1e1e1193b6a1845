// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QMimeData;

// The system clipboard as the program uses it: plain text in, the program's
// markup out, and a signal for every change. The implementations bound every
// read in time, so that no owner can freeze the program.
class Zwischenablage : public QObject {
    Q_OBJECT

public:
    struct Inhalt {
        QString text;
        // The program's own output, told by the marker it writes beside it.
        bool eigene = false;
    };

    using QObject::QObject;

    // The plain text the clipboard holds, in whatever form its owner offers
    // it; nothing when it holds no text, or when its owner does not answer
    // within wartezeitMs or goes away meanwhile.
    virtual std::optional<Inhalt> textLesen(int wartezeitMs = 1000) = 0;

    // Puts text on the clipboard as the program's own output, marked so.
    virtual void textSchreiben(const QString& text) = 0;

signals:
    // The clipboard's content changed, by another program or by this one.
    void geaendert();
};

// The MIME format that marks the program's own clipboard writes.
inline const QString eigenesClipboardFormat = QStringLiteral("application/x-tarvo-linkgenerator");

// Whether data offers plain text. A copied file offers its address only as a
// file list, which QMimeData::text() would hand out as text all the same;
// every place that takes text from the clipboard or a drop asks this first.
bool bietetText(const QMimeData* daten);
