// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/watchclipboard.h"

#include "core/textlist.h"
#include "platform/zwischenablage.h"

#include <QHashFunctions>

WatchClipboardM::WatchClipboardM(Zwischenablage& ablage,
                                 std::function<QString(const QString&)> normieren,
                                 std::function<void()> ausZwischenablage, QObject* parent)
    : QObject(parent), ablage_(ablage), normieren_(std::move(normieren)),
      ausZwischenablage_(std::move(ausZwischenablage)) {}

void WatchClipboardM::ueberwachungStarten() {
    // The guard keeps a second start from connecting twice, which would handle each change twice.
    if (laeuft_)
        return;
    connect(&ablage_, &Zwischenablage::geaendert, this, &WatchClipboardM::aenderung);
    laeuft_ = true;
}

void WatchClipboardM::ueberwachungBeenden() {
    if (!laeuft_)
        return;
    disconnect(&ablage_, &Zwischenablage::geaendert, this, &WatchClipboardM::aenderung);
    laeuft_ = false;
}

void WatchClipboardM::ausgabeMerken(const QString& text) {
    // Only hashes are kept; a text remembered again moves to the end as the newest, and past
    // gemerkteAusgaben the oldest is dropped.
    const size_t merkmal = qHash(text);
    ausgaben_.removeOne(merkmal);
    ausgaben_.append(merkmal);
    if (ausgaben_.size() > gemerkteAusgaben)
        ausgaben_.removeFirst();
}

bool WatchClipboardM::istEigeneAusgabe(const QString& text) const {
    // A linear search over at most gemerkteAusgaben hashes.
    return ausgaben_.contains(qHash(text));
}

void WatchClipboardM::aenderung() {
    const std::optional<Zwischenablage::Inhalt> inhalt = ablage_.textLesen();
    // Nothing happens when there is no text or the content carries the program's own marker.
    if (!inhalt || inhalt->eigene)
        return;
    const QString& text = inhalt->text;
    // A remembered text comes back from a clipboard manager without the marker and is recognised
    // here.
    if (istEigeneAusgabe(text))
        return;
    // Judged as the input box will take it: without the white space around.
    if (!normieren_(ohneRandLeerraum(text.left(hoechstLaenge))).isEmpty())
        ausZwischenablage_();
}
