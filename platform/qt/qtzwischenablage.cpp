// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtzwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// QClipboard's dataChanged is passed on as geaendert, so listeners hear of every change of the
// clipboard selection.
QtZwischenablage::QtZwischenablage(QObject* parent) : Zwischenablage(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &Zwischenablage::geaendert);
}

// Nothing when the owner does not answer in time or bietetText rejects the data; the flag is
// whether the program's marker format is present.
std::optional<Zwischenablage::Inhalt> QtZwischenablage::textLesen(int wartezeitMs) {
    if (!besitzerAntwortet(wartezeitMs))
        return std::nullopt;
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!bietetText(daten))
        return std::nullopt;
    return Inhalt{daten->text(), daten->hasFormat(eigenesClipboardFormat)};
}

void QtZwischenablage::textSchreiben(const QString& text) {
    // Fresh data for every write: the clipboard takes them over, also when
    // it refuses them.
    schreibenLassen([text] {
        auto* daten = new QMimeData;
        daten->setText(text);
        // Only the presence of this format is checked when reading, not its bytes.
        daten->setData(eigenesClipboardFormat, QByteArray("1"));
        QGuiApplication::clipboard()->setMimeData(daten, QClipboard::Clipboard);
    });
}

// Qt gives no way to wait a limited time, so the base class takes any owner as answering.
bool QtZwischenablage::besitzerAntwortet(int) {
    return true;
}

// The base class writes once and never retries.
void QtZwischenablage::schreibenLassen(const std::function<void()>& schreiben) {
    schreiben();
}
