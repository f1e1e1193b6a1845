// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11zwischenablage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/protokoll.h"
#include "platform/x11/x11ablageleser.h"
#include "platform/x11/x11verbindung.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The window Qt owns selections with: a top-level window of ours named
// "Qt Selection Owner for <application>", made when the clipboard starts. Qt
// has no public way to it, so it is found by that name, which is Qt's own
// choice and could change with a version of Qt: when it is not found, the
// clipboard is written at Qt's own time stamp, as without this class.
xcb_window_t qtAuswahlFenster(xcb_connection_t* c) {
    static xcb_window_t gefunden = XCB_NONE;
    if (gefunden != XCB_NONE)
        return gefunden;
    const QByteArray gesucht =
        QByteArrayLiteral("Qt Selection Owner for ") + QCoreApplication::applicationName().toUtf8();
    const xcb_window_t wurzel = x11Wurzel(c);
    xcb_query_tree_reply_t* baum = xcb_query_tree_reply(c, xcb_query_tree(c, wurzel), nullptr);
    if (!baum)
        return XCB_NONE;
    const xcb_window_t* kinder = xcb_query_tree_children(baum);
    const int anzahl = xcb_query_tree_children_length(baum);
    // Ours were made last; look from the top of the stack.
    for (int i = anzahl - 1; i >= 0 && gefunden == XCB_NONE; --i) {
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, kinder[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr);
        if (name && QByteArray(static_cast<const char*>(xcb_get_property_value(name)),
                               xcb_get_property_value_length(name)) == gesucht)
            gefunden = kinder[i];
        std::free(name);
    }
    std::free(baum);
    return gefunden;
}

} // namespace

void X11Zwischenablage::schreibenLassen(const std::function<void()>& schreiben) {
    if (xcb_connection_t* c = x11Verbindung()) {
        const xcb_window_t fenster = qtAuswahlFenster(c);
        const xcb_atom_t clipboard = x11Atom(c, "CLIPBOARD");
        if (fenster != XCB_NONE && clipboard != XCB_ATOM_NONE) {
            xcb_set_selection_owner(c, fenster, clipboard, XCB_CURRENT_TIME);
        } else {
            static bool gemeldet = false;
            if (!std::exchange(gemeldet, true))
                qCWarning(tarvoX11Log, "Qt's selection owner window not found: the clipboard is "
                                       "written at Qt's own time stamp");
        }
    }
    schreiben();
}

std::optional<Zwischenablage::Inhalt> X11Zwischenablage::textLesen(int wartezeitMs) {
    xcb_connection_t* c = x11Verbindung();
    if (c && !QGuiApplication::clipboard()->ownsClipboard()) {
        X11Ableser ableser;
        if (ableser.lesen(qtAuswahlFenster(c), wartezeitMs) == X11Ableser::Ausgang::Gelesen)
            return ableser.inhalt();
    }
    return QtZwischenablage::textLesen(wartezeitMs);
}
