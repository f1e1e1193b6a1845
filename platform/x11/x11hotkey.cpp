// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11hotkey.h"

#include "platform/protokoll.h"
#include "platform/tastencodes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include "platform/x11/x11verbindung.h"
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

// The modifier bit that NumLock sets on this keyboard (usually Mod2).
quint16 numLockMaske(xcb_connection_t* c, xcb_key_symbols_t* symbole,
                     xcb_get_modifier_mapping_cookie_t anfrage) {
    quint16 maske = 0;
    xcb_keycode_t* numLock = xcb_key_symbols_get_keycode(symbole, 0xff7f);
    xcb_get_modifier_mapping_reply_t* abbildung =
        xcb_get_modifier_mapping_reply(c, anfrage, nullptr);
    if (numLock && abbildung) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(abbildung);
        const int jeModifikator = abbildung->keycodes_per_modifier;
        for (int mod = 0; mod < 8 && !maske; ++mod) {
            for (int i = 0; i < jeModifikator; ++i) {
                const xcb_keycode_t code = codes[mod * jeModifikator + i];
                for (const xcb_keycode_t* n = numLock; code && *n; ++n) {
                    if (*n == code)
                        maske = quint16(1u << mod);
                }
            }
        }
    }
    std::free(numLock);
    std::free(abbildung);
    return maske ? maske : quint16(XCB_MOD_MASK_2);
}

// The keys that carry keysym unshifted (first column of the core keyboard
// map), or with unverschoben false, anywhere.
QList<xcb_keycode_t> tastenMit(xcb_connection_t* c, xcb_key_symbols_t* symbole, quint32 keysym,
                               bool unverschoben) {
    QList<xcb_keycode_t> tasten;
    if (unverschoben) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        for (int code = setup->min_keycode; code <= setup->max_keycode; ++code) {
            if (xcb_key_symbols_get_keysym(symbole, xcb_keycode_t(code), 0) == keysym)
                tasten.append(xcb_keycode_t(code));
        }
        return tasten;
    }
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbole, keysym);
    for (const xcb_keycode_t* code = codes; code && *code; ++code)
        tasten.append(*code);
    std::free(codes);
    return tasten;
}

// The keys of a virtual-key code on the current keyboard map: those with its
// keysym for this layout unshifted; failing that, every key that carries one
// of its keysyms in any position.
QList<xcb_keycode_t> tastenFuer(xcb_connection_t* c, xcb_key_symbols_t* symbole,
                                qint32 virtuellerCode) {
    const quint32 keysym = keysymAufTastatur(virtuellerCode, [&](quint32 k, bool unverschoben) {
        return !tastenMit(c, symbole, k, unverschoben).isEmpty();
    });
    if (!keysym)
        return {};
    const QList<xcb_keycode_t> unverschoben = tastenMit(c, symbole, keysym, true);
    return unverschoben.isEmpty() ? tastenMit(c, symbole, keysym, false) : unverschoben;
}

} // namespace

X11Hotkey::X11Hotkey() {
    if (x11Verbindung())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Hotkey::~X11Hotkey() {
    freigeben();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11Hotkey::registrieren(qint32 virtuellerCode, qint32 modifikator,
                             std::function<void()> ausgeloest) {
    freigeben();
    xcb_connection_t* c = x11Verbindung();
    if (!c || keysymsAusVirtuellemCode(virtuellerCode).isEmpty())
        return false;

    xcb_key_symbols_t* symbole = xcb_key_symbols_alloc(c);
    if (!symbole)
        return false;
    // Asked for before the keyboard mapping is fetched, answered with it.
    const xcb_get_modifier_mapping_cookie_t modifikatorAnfrage = xcb_get_modifier_mapping(c);
    const QList<xcb_keycode_t> codes = tastenFuer(c, symbole, virtuellerCode);
    const quint16 numLock = numLockMaske(c, symbole, modifikatorAnfrage);
    sperrMasken_ = quint16(XCB_MOD_MASK_LOCK | numLock);

    quint16 mods = 0;
    if (modifikator & modifikatorAlt)
        mods |= XCB_MOD_MASK_1;
    if (modifikator & modifikatorStrg)
        mods |= XCB_MOD_MASK_CONTROL;
    if (modifikator & modifikatorShift)
        mods |= XCB_MOD_MASK_SHIFT;

    // Checked requests: a combination another client holds answers BadAccess,
    // which is collected here instead of reaching Qt's error handler. All are
    // sent before the first answer is awaited.
    bool besetzt = codes.isEmpty();
    QList<QPair<Griff, xcb_void_cookie_t>> anfragen;
    for (const xcb_keycode_t code : codes) {
        for (quint16 sperre : {quint16(0), quint16(XCB_MOD_MASK_LOCK), numLock,
                               quint16(XCB_MOD_MASK_LOCK | numLock)}) {
            const quint16 alle = quint16(mods | sperre);
            anfragen.append({Griff{code, alle},
                             xcb_grab_key_checked(c, 1, x11Wurzel(c), alle, code,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
        }
    }
    for (const auto& [griff, anfrage] : std::as_const(anfragen)) {
        if (xcb_generic_error_t* fehler = xcb_request_check(c, anfrage)) {
            std::free(fehler);
            besetzt = true;
        } else {
            griffe_.append(griff);
        }
    }
    xcb_key_symbols_free(symbole);

    if (besetzt) {
        qCWarning(tarvoX11Log).noquote()
            << "hotkey" << virtuellerCode << "with modifiers" << modifikator
            << (codes.isEmpty() ? "has no key on this keyboard" : "is held by another program");
        freigeben();
        return false;
    }
    ausgeloest_ = std::move(ausgeloest);
    return true;
}

void X11Hotkey::freigeben() {
    ausgeloest_ = nullptr;
    if (griffe_.isEmpty())
        return;
    if (xcb_connection_t* c = x11Verbindung()) {
        for (const Griff& g : std::as_const(griffe_))
            xcb_ungrab_key(c, g.tastencode, x11Wurzel(c), g.modifikatoren);
        xcb_flush(c);
    }
    griffe_.clear();
}

bool X11Hotkey::nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) {
    if (griffe_.isEmpty() || typ != "xcb_generic_event_t")
        return false;
    auto* ereignis = static_cast<xcb_generic_event_t*>(nachricht);
    if ((ereignis->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    auto* taste = reinterpret_cast<xcb_key_press_event_t*>(ereignis);
    const quint16 zustand = taste->state & quint16(~sperrMasken_) & 0xff;
    for (const Griff& g : std::as_const(griffe_)) {
        if (g.tastencode == taste->detail &&
            (g.modifikatoren & quint16(~sperrMasken_)) == zustand) {
            // Runs after this event is done: reading the clipboard waits for
            // other clients' answers, which is not for inside an event filter.
            if (ausgeloest_)
                QMetaObject::invokeMethod(qApp, ausgeloest_, Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}
