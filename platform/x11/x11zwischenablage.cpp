// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11zwischenablage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>

#include "platform/protokoll.h"
#include "platform/x11/x11verbindung.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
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
                qCWarning(tarvoLog, "Qt's selection owner window not found: the clipboard is "
                                    "written at Qt's own time stamp");
        }
    }
    schreiben();
}

bool X11Zwischenablage::besitzerAntwortet(int wartezeitMs) {
    if (!x11Verbindung() || QGuiApplication::clipboard()->ownsClipboard())
        return true;
    // A connection of its own: the answer must not end up in Qt's event
    // queue, and a late answer to an earlier question dies with it.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return true;
    }
    const xcb_intern_atom_cookie_t anfragen[3] = {x11AtomAnfrage(c, "CLIPBOARD"),
                                                  x11AtomAnfrage(c, "TARGETS"),
                                                  x11AtomAnfrage(c, "TARVO_ANTWORT")};
    const xcb_atom_t clipboard = x11AtomAntwort(c, anfragen[0]);
    const xcb_atom_t targets = x11AtomAntwort(c, anfragen[1]);
    const xcb_atom_t ablage = x11AtomAntwort(c, anfragen[2]);
    bool antwortet = true;
    xcb_get_selection_owner_reply_t* besitzer =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    if (besitzer && besitzer->owner != XCB_NONE) {
        const xcb_window_t fenster = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, fenster, x11Wurzel(c), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_convert_selection(c, fenster, clipboard, targets, ablage, XCB_CURRENT_TIME);
        xcb_flush(c);
        antwortet = false;
        const QDeadlineTimer frist(wartezeitMs);
        while (!antwortet && !xcb_connection_has_error(c)) {
            while (xcb_generic_event_t* ereignis = xcb_poll_for_event(c)) {
                if ((ereignis->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
                    antwortet = true;
                std::free(ereignis);
            }
            if (antwortet || frist.hasExpired())
                break;
            pollfd warten{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&warten, 1, int(std::max<qint64>(1, frist.remainingTime())));
        }
    }
    std::free(besitzer);
    xcb_disconnect(c);
    return antwortet;
}
