// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/watchclipboard.h"

#include "system/ablagetext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QMimeData>

WatchClipboardM::WatchClipboardM(Zwischenablage& ablage,
                                 std::function<QString(const QString&)> normieren,
                                 std::function<void()> ausZwischenablage, QObject* parent)
    : QObject(parent), ablage_(ablage), normieren_(std::move(normieren)),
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

void WatchClipboardM::ausgabeMerken(const QString& text) {
    const size_t merkmal = qHash(text);
    ausgaben_.removeOne(merkmal);
    ausgaben_.append(merkmal);
    if (ausgaben_.size() > gemerkteAusgaben)
        ausgaben_.removeFirst();
}

bool WatchClipboardM::istEigeneAusgabe(const QString& text) const {
    return ausgaben_.contains(qHash(text));
}

void WatchClipboardM::aenderung() {
    const QMimeData* daten = zwischenablageMitText(ablage_);
    if (!daten || daten->hasFormat(eigenesClipboardFormat))
        return;
    const QString text = daten->text();
    if (istEigeneAusgabe(text))
        return;
    if (!normieren_(text.left(hoechstLaenge)).isEmpty())
        ausZwischenablage_();
}
