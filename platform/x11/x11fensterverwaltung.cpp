// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11fensterverwaltung.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/x11/x11verbindung.h"

#include <cstring>

namespace {

// Adds or removes up to two _NET_WM_STATE atoms. The window manager is asked by
// a client message; a window it has not mapped yet (shown only just now) gets
// the property itself as well, which the window manager reads when it maps it.
void netWmState(QWidget* widget, bool setzen, const char* erster, const char* zweiter = nullptr) {
    xcb_connection_t* c = x11Verbindung();
    if (!c || !widget->windowHandle())
        return;
    const xcb_window_t fenster = static_cast<xcb_window_t>(widget->windowHandle()->winId());
    const xcb_atom_t zustand = x11Atom(c, "_NET_WM_STATE");
    QList<xcb_atom_t> atome{x11Atom(c, erster)};
    if (zweiter)
        atome.append(x11Atom(c, zweiter));

    // Both questions go out together: one wait for the server, not two.
    const auto attributAnfrage = xcb_get_window_attributes(c, fenster);
    const auto zustandAnfrage = xcb_get_property(c, 0, fenster, zustand, XCB_ATOM_ATOM, 0, 64);
    xcb_get_window_attributes_reply_t* attribute =
        xcb_get_window_attributes_reply(c, attributAnfrage, nullptr);
    const bool abgebildet = attribute && attribute->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attribute);
    xcb_get_property_reply_t* zustandAntwort = xcb_get_property_reply(c, zustandAnfrage, nullptr);

    if (!abgebildet) {
        QList<xcb_atom_t> jetzt;
        if (zustandAntwort) {
            const auto* werte =
                static_cast<const xcb_atom_t*>(xcb_get_property_value(zustandAntwort));
            for (int i = 0; i < xcb_get_property_value_length(zustandAntwort) / 4; ++i)
                jetzt.append(werte[i]);
        }
        QList<xcb_atom_t> neu = jetzt;
        for (xcb_atom_t a : std::as_const(atome)) {
            neu.removeAll(a);
            if (setzen)
                neu.append(a);
        }
        if (neu != jetzt)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenster, zustand, XCB_ATOM_ATOM, 32,
                                neu.size(), neu.constData());
    }
    std::free(zustandAntwort);

    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t ereignis;
    std::memset(&ereignis, 0, sizeof ereignis);
    ereignis.response_type = XCB_CLIENT_MESSAGE;
    ereignis.format = 32;
    ereignis.window = fenster;
    ereignis.type = zustand;
    ereignis.data.data32[0] = setzen ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
    ereignis.data.data32[1] = atome.value(0);
    ereignis.data.data32[2] = atome.value(1);
    ereignis.data.data32[3] = 1; // from an ordinary application
    xcb_send_event(c, 0, bildschirm->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ereignis));
    xcb_flush(c);
}

// The flag on the native window, without re-creating it (which QWidget's own
// setWindowFlag would do for a visible window).
void qtFlagSetzen(QWidget* widget, Qt::WindowType flag, bool an) {
    if (QWindow* fenster = widget->windowHandle())
        fenster->setFlag(flag, an);
    else
        widget->setWindowFlag(flag, an);
}

} // namespace

X11Fensterverwaltung::X11Fensterverwaltung() {
    if (xcb_connection_t* c = x11Verbindung()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        // Answered when the window is first shown, not now.
        x11AtomeVorausAnfragen(c, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE",
                                   "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                   "_NET_FRAME_EXTENTS"});
    }
}

X11Fensterverwaltung::~X11Fensterverwaltung() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11Fensterverwaltung::nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) {
    if (typ != "xcb_generic_event_t")
        return false;
    auto* ereignis = static_cast<xcb_generic_event_t*>(nachricht);
    switch (ereignis->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        auto* eigenschaft = reinterpret_cast<xcb_property_notify_event_t*>(ereignis);
        xcb_connection_t* c = x11Verbindung();
        if (umrahmt_ && c && eigenschaft->atom == x11Atom(c, "_NET_FRAME_EXTENTS"))
            rahmenAngekommen(eigenschaft->window);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        // The X screen changed its size. Qt follows a monitor's own changes,
        // but keeps a screen's old size when the X screen shrinks with its
        // output switched off.
        auto* groesse = reinterpret_cast<xcb_configure_notify_event_t*>(ereignis);
        xcb_connection_t* c = x11Verbindung();
        if (c && groesse->window == x11Wurzel(c) && bildschirmeGeaendert_)
            bildschirmeGeaendert_();
        break;
    }
    default:
        break;
    }
    return false;
}

void X11Fensterverwaltung::rahmenAngekommen(quint32 fenster) {
    QWindow* handle = umrahmt_->windowHandle();
    xcb_connection_t* c = x11Verbindung();
    if (!handle || fenster != static_cast<xcb_window_t>(handle->winId()))
        return;
    xcb_get_property_reply_t* antwort = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, fenster, x11Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (antwort && xcb_get_property_value_length(antwort) == 16) {
        const auto* rand = static_cast<const quint32*>(xcb_get_property_value(antwort));
        // left, right, top, bottom
        handle->setPosition(ecke_ + QPoint(int(rand[0]), int(rand[2])));
    }
    std::free(antwort);
    umrahmt_.clear();
}

QList<QRect> X11Fensterverwaltung::bildschirme() {
    const QList<QScreen*> qtBildschirme = QGuiApplication::screens();
    QList<QRect> liste;
    for (const QScreen* bildschirm : qtBildschirme)
        liste.append(bildschirm->geometry());
    xcb_connection_t* c = x11Verbindung();
    if (!c)
        return liste;
    xcb_get_geometry_reply_t* wurzel =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, x11Wurzel(c)), nullptr);
    if (!wurzel)
        return liste;
    const QRect xBildschirm(0, 0, wurzel->width, wurzel->height);
    std::free(wurzel);
    // Only what the X screen holds now: Qt keeps a screen's old size when the
    // X screen shrinks with its output switched off, and knows a screen of no
    // size at all while no output is on. Qt's pixels are the screen's own
    // divided by its scale, from the screen's corner.
    QList<QRect> jetzt;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const qreal faktor = qtBildschirme.at(i)->devicePixelRatio();
        const QRect eigen(liste.at(i).topLeft(), liste.at(i).size() * faktor);
        const QRect gedeckt = eigen.intersected(xBildschirm);
        if (!gedeckt.isEmpty())
            jetzt.append(QRect(gedeckt.topLeft(), gedeckt.size() / faktor));
    }
    // Without a single output on, the X screen as a whole is the screen.
    if (jetzt.isEmpty()) {
        const qreal faktor =
            qtBildschirme.isEmpty() ? 1.0 : qtBildschirme.first()->devicePixelRatio();
        jetzt.append(QRect(QPoint(0, 0), xBildschirm.size() / faktor));
    }
    return jetzt;
}

void X11Fensterverwaltung::bildschirmVerbinden(QScreen* bildschirm) {
    QObject::connect(bildschirm, &QScreen::geometryChanged, &kontext_, [this] {
        if (bildschirmeGeaendert_)
            bildschirmeGeaendert_();
    });
}

void X11Fensterverwaltung::bildschirmeBeobachten(std::function<void()> geaendert) {
    const bool zuerst = !bildschirmeGeaendert_;
    bildschirmeGeaendert_ = std::move(geaendert);
    if (!zuerst)
        return;
    for (QScreen* bildschirm : QGuiApplication::screens())
        bildschirmVerbinden(bildschirm);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, &kontext_, [this](QScreen* neu) {
        bildschirmVerbinden(neu);
        bildschirmeGeaendert_();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, &kontext_,
                     [this] { bildschirmeGeaendert_(); });
}

void X11Fensterverwaltung::obenHalten(QWidget* fenster, bool oben) {
    qtFlagSetzen(fenster, Qt::WindowStaysOnTopHint, oben);
    netWmState(fenster, oben, "_NET_WM_STATE_ABOVE");
}

void X11Fensterverwaltung::rahmenZeigen(QWidget* fenster, bool zeigen) {
    // Qt keeps a caption whenever a caption hint is set, frameless or not: the
    // hints go with the caption.
    constexpr Qt::WindowFlags rahmen =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QWindow* handle = fenster->windowHandle();
    const Qt::WindowFlags vorher = handle ? handle->flags() : fenster->windowFlags();
    const Qt::WindowFlags nachher = zeigen ? (vorher & ~Qt::FramelessWindowHint) | rahmen
                                           : (vorher & ~rahmen) | Qt::FramelessWindowHint;
    if (vorher == nachher)
        return;
    if (!handle) {
        fenster->setWindowFlags(nachher);
        return;
    }
    // The window manager keeps the client where it is and grows or shrinks the
    // frame around it; the outer corner is put back when the new frame extents
    // arrive.
    if (fenster->isVisible() && x11Verbindung()) {
        umrahmt_ = fenster;
        ecke_ = fenster->frameGeometry().topLeft();
    }
    handle->setFlags(nachher);
}

void X11Fensterverwaltung::taskleisteZeigen(QWidget* fenster, bool zeigen) {
    netWmState(fenster, !zeigen, "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER");
}

void X11Fensterverwaltung::minimierungAufheben(QWidget* fenster) {
    if (fenster->windowState() & Qt::WindowMinimized)
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
}
