// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/qtzwischenablage.h"

// The clipboard on X11, beyond what Qt does; off X11 it is Qt's alone.
//
// Writing: Qt stamps its ownership with the time of the last event it
// received; when the program answers another program's copy at once, that is
// the very time of that copy, and the other program and clipboard managers see
// no newer owner and miss the change. So the clipboard is first taken for Qt's
// own selection window at the current time; Qt's own request, older, then
// leaves that in place.
//
// Reading: when another program owns the clipboard, its text is read on an
// X connection of the program's own (x11ablageleser.h), in whatever form the
// owner offers it, within the given time and given up at once when the owner
// goes away. Qt takes as plain text only UTF8_STRING, STRING, TEXT and the
// MIME forms, so that an owner offering COMPOUND_TEXT alone (older X
// programs) would read as none; Qt waits five seconds per request for an
// owner that hangs or has gone, and reads a text in pieces for as long as
// pieces come, with the whole program frozen. The program's own content it
// reads from Qt, in the process.
class X11Zwischenablage : public QtZwischenablage {
public:
    std::optional<Inhalt> textLesen(int wartezeitMs = 1000) override;

protected:
    void schreibenLassen(const std::function<void()>& schreiben) override;
};
