// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The clipboard operations that need the window system beyond Qt's
// QClipboard, through which plain reading and writing of text goes.
class Zwischenablage {
public:
    virtual ~Zwischenablage() = default;

    // Puts the program's data on the clipboard through schreiben (Qt's
    // clipboard) with an ownership stamped with the server's current time, so
    // that a copy made in answer to another program's copy is seen as newer
    // than it by that program and by clipboard managers.
    virtual void schreibenJetzt(const std::function<void()>& schreiben) = 0;

    // Whether the clipboard's owner answers within wartezeitMs: an owner that
    // hangs would freeze the program in Qt's read for five seconds a request.
    // True when the program owns the clipboard itself or nobody does.
    virtual bool besitzerAntwortet(int wartezeitMs = 1000) = 0;
};
