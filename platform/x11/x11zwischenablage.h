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
// Reading: first asks the owner for its list of formats on a connection of
// its own and waits up to the given time. Qt's own reads wait five seconds per
// request for an owner that hangs, twice for one text, with the whole program
// frozen.
class X11Zwischenablage : public QtZwischenablage {
protected:
    void schreibenLassen(const std::function<void()>& schreiben) override;
    bool besitzerAntwortet(int wartezeitMs) override;
};
