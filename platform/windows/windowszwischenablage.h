// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/qtzwischenablage.h"
#include "platform/windows/nachrichtenfenster.h"

// The clipboard on Windows: text through QClipboard, a change through
// AddClipboardFormatListener, whose WM_CLIPBOARDUPDATE reaches a message
// window of its own. Windows keeps the list of listeners itself, so no
// program can cut another off, as one viewer that failed to pass a message on
// cut off every later one in the old viewer chain. What this process put on
// the clipboard is its own output also when a format was lost on the way:
// the clipboard's owner is then a window of this process.
class WindowsZwischenablage : public QtZwischenablage {
public:
    explicit WindowsZwischenablage(QObject* parent = nullptr);
    ~WindowsZwischenablage() override;

    std::optional<Inhalt> textLesen(int wartezeitMs = 1000) override;

protected:
    // The owner answers a message within wartezeitMs: reading from a hung
    // owner that renders on request would wait for it.
    bool besitzerAntwortet(int wartezeitMs) override;
    // Another program that has the clipboard open for a moment (one reading
    // the last change, a clipboard history) makes Windows refuse a write, and
    // Qt gives up at once, the markup unpublished: the write is tried again
    // for a while, until this process owns the clipboard.
    void schreibenLassen(const std::function<void()>& schreiben) override;

private:
    Nachrichtenfenster fenster_;
    bool lauscht_ = false;
};

// Whether the clipboard's owner is a window of this process.
bool eigenerBesitzer();

// Runs schreiben until angekommen says it took, for at most fristMs; false
// when it never did.
bool schreibenWiederholen(const std::function<void()>& schreiben,
                          const std::function<bool()>& angekommen, int fristMs);
