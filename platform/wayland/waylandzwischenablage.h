// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zwischenablage.h"

#include <memory>

class WaylandAblage;

// The clipboard of a Wayland desktop, read and set through the compositor's
// data-control protocol (zwlr_data_control_manager_v1, which KWin and the
// wlroots compositors such as sway offer, or its successor
// ext_data_control_v1) on a Wayland connection of the program's own beside
// Qt's XCB one. The program runs on XWayland, where the compositor hands the
// clipboard between X11 and Wayland programs only while an X11 window has the
// focus: through the protocol the program sees every copy and publishes to
// Wayland programs whatever window has the focus (and, through the
// compositor's bridge, to X11 programs as ever).
//
// Everything runs on the GUI thread: the connection is read when a socket
// notifier says so, and a read of the clipboard waits for the sender within
// its bound, the connection served meanwhile. Should the connection or the
// compositor's data device fail later, the clipboard falls back to the one it
// was given (the X11 one), for good.
class WaylandZwischenablage : public Zwischenablage {
public:
    // The Wayland clipboard beside ersatz, or nothing when there is no
    // Wayland display (WAYLAND_DISPLAY), it cannot be reached, or its
    // compositor offers no data-control protocol (GNOME): then ersatz, as
    // ever, through the compositor's bridge.
    static std::unique_ptr<WaylandZwischenablage> verbinden(Zwischenablage& ersatz);
    ~WaylandZwischenablage() override;

    std::optional<Inhalt> textLesen(int wartezeitMs = 1000) override;
    void textSchreiben(const QString& text) override;

private:
    WaylandZwischenablage(std::unique_ptr<WaylandAblage> ablage, Zwischenablage& ersatz);
    void ausgefallen();

    std::unique_ptr<WaylandAblage> ablage_;
    Zwischenablage& ersatz_;
};
