// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/watchclipboard.h"

#include "platform/x11zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

WatchClipboardM::WatchClipboardM(std::function<QString(const QString&)> normieren,
                                 std::function<void()> ausZwischenablage, QObject* parent)
    : QObject(parent), normieren_(std::move(normieren)),
      ausZwischenablage_(std::move(ausZwischenablage)) {}

void WatchClipboardM::ueberwachungStarten() {
    if (laeuft_)
        return;
    // dataChanged is the clipboard selection only; the primary selection has
    // its own signal.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &WatchClipboardM::aenderung);
    laeuft_ = true;
}

void WatchClipboardM::ueberwachungBeenden() {
    if (!laeuft_)
        return;
    disconnect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
               &WatchClipboardM::aenderung);
    laeuft_ = false;
}

void WatchClipboardM::aenderung() {
    // A hung owner is passed over instead of freezing the program.
    if (!zwischenablageAntwortet())
        return;
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!daten || daten->hasFormat(eigenesClipboardFormat))
        return;
    if (!daten->hasFormat(QStringLiteral("text/plain")) &&
        !daten->hasFormat(QStringLiteral("text/plain;charset=utf-8")))
        return;
    const QString text = daten->text().left(hoechstLaenge);
    if (!normieren_(text).isEmpty())
        ausZwischenablage_();
}
