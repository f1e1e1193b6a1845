// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPair>

#include <algorithm>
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

// One question for an atom, and its answer: XCB_ATOM_NONE when none came.
// Several questions sent before the first answer is read cost one wait for
// the server, not one each.
inline xcb_intern_atom_cookie_t x11AtomAnfrage(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
}

inline xcb_atom_t x11AtomAntwort(xcb_connection_t* c, xcb_intern_atom_cookie_t anfrage) {
    xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(c, anfrage, nullptr);
    const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwort);
    return atom;
}

// Atoms live as long as the X server, so the application's connection asks
// for each name once. Names asked for ahead are answered together when the
// first atom is needed.
struct X11Atomvorrat {
    xcb_connection_t* verbindung = nullptr;
    QHash<QByteArray, xcb_atom_t> bekannt;
    QList<QPair<QByteArray, xcb_intern_atom_cookie_t>> unterwegs;

    static X11Atomvorrat& von(xcb_connection_t* c) {
        static X11Atomvorrat vorrat;
        if (c != vorrat.verbindung)
            vorrat = X11Atomvorrat{c, {}, {}};
        return vorrat;
    }
};

// Sends the questions for these names without waiting for the answers.
inline void x11AtomeVorausAnfragen(xcb_connection_t* c, std::initializer_list<const char*> namen) {
    X11Atomvorrat& vorrat = X11Atomvorrat::von(c);
    for (const char* name : namen) {
        const QByteArray schluessel(name);
        const bool gefragt =
            std::any_of(vorrat.unterwegs.cbegin(), vorrat.unterwegs.cend(),
                        [&schluessel](const auto& frage) { return frage.first == schluessel; });
        if (!gefragt && !vorrat.bekannt.contains(schluessel))
            vorrat.unterwegs.append({schluessel, x11AtomAnfrage(c, name)});
    }
    xcb_flush(c);
}

inline xcb_atom_t x11Atom(xcb_connection_t* c, const char* name) {
    X11Atomvorrat& vorrat = X11Atomvorrat::von(c);
    const QByteArray schluessel(name);
    if (const auto bekannt = vorrat.bekannt.constFind(schluessel); bekannt != vorrat.bekannt.cend())
        return *bekannt;
    x11AtomeVorausAnfragen(c, {name});
    for (const auto& [frage, anfrage] : std::as_const(vorrat.unterwegs)) {
        if (const xcb_atom_t atom = x11AtomAntwort(c, anfrage); atom != XCB_ATOM_NONE)
            vorrat.bekannt.insert(frage, atom);
    }
    vorrat.unterwegs.clear();
    return vorrat.bekannt.value(schluessel, XCB_ATOM_NONE);
}
