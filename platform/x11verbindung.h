#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPair>

#include <initializer_list>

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

// Atoms live as long as the X server, so each name costs one round trip per
// connection, or one for several that are asked for together.
inline QHash<QByteArray, xcb_atom_t>& x11BekannteAtome(xcb_connection_t* c) {
    static xcb_connection_t* verbindung = nullptr;
    static QHash<QByteArray, xcb_atom_t> bekannt;
    if (c != verbindung) {
        bekannt.clear();
        verbindung = c;
    }
    return bekannt;
}

inline void x11AtomeVorladen(xcb_connection_t* c, std::initializer_list<const char*> namen) {
    QHash<QByteArray, xcb_atom_t>& bekannt = x11BekannteAtome(c);
    QList<QPair<QByteArray, xcb_intern_atom_cookie_t>> anfragen;
    for (const char* name : namen) {
        const QByteArray schluessel(name);
        if (!bekannt.contains(schluessel))
            anfragen.append({schluessel, xcb_intern_atom(c, 0, uint16_t(schluessel.size()), name)});
    }
    for (const auto& [schluessel, anfrage] : std::as_const(anfragen)) {
        if (xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(c, anfrage, nullptr)) {
            bekannt.insert(schluessel, antwort->atom);
            std::free(antwort);
        }
    }
}

inline xcb_atom_t x11Atom(xcb_connection_t* c, const char* name) {
    x11AtomeVorladen(c, {name});
    return x11BekannteAtome(c).value(QByteArray(name), XCB_ATOM_NONE);
}
