// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Puts the program's data on the clipboard through schreiben (Qt's clipboard)
// with an ownership stamped with the server's current time. Qt stamps its
// ownership with the time of the last event it received; when the program
// answers another program's copy at once, that is the very time of that copy,
// and the other program and clipboard managers see no newer owner and miss the
// change. So the clipboard is first taken for Qt's own selection window at the
// current time; Qt's own request, older, then leaves that in place. Off X11
// only schreiben runs.
void zwischenablageSchreibenJetzt(const std::function<void()>& schreiben);

// Whether the clipboard's owner answers at all: asks it for its list of
// formats on a connection of its own and waits up to wartezeitMs. Qt's own
// reads wait five seconds per request for an owner that hangs, twice for one
// text, with the whole program frozen. True when the program owns the
// clipboard itself, when nobody owns it, and off X11.
bool zwischenablageAntwortet(int wartezeitMs = 1000);
