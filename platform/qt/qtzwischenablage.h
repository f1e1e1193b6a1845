// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zwischenablage.h"

#include <functional>

// The clipboard through Qt's QClipboard, which every window system has: the
// program's writes carry the marker format beside the text, and a change of
// the clipboard selection (never X11's primary selection) is a change. A
// window system adds what Qt lacks through the two hooks.
class QtZwischenablage : public Zwischenablage {
public:
    explicit QtZwischenablage(QObject* parent = nullptr);

    std::optional<Inhalt> textLesen(int wartezeitMs = 1000) override;
    void textSchreiben(const QString& text) override;

protected:
    // Whether the owner answers within wartezeitMs; Qt's own read waits for an
    // owner that hangs with the program frozen.
    virtual bool besitzerAntwortet(int wartezeitMs);
    // Makes the write that schreiben does (through QClipboard); schreiben may
    // be called again to try once more.
    virtual void schreibenLassen(const std::function<void()>& schreiben);
};
