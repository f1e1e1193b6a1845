#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// The application's X connection, or null off X11.
inline xcb_connection_t* x11Verbindung() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t x11Wurzel(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

inline xcb_atom_t x11Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!antwort)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = antwort->atom;
    std::free(antwort);
    return a;
}
