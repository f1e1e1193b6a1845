// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/x11ablageleser.h"

#include "platform/x11/textformen.h"
#include "platform/x11/x11verbindung.h"

#include <QDeadlineTimer>
#include <QList>

#include <xcb/xfixes.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <poll.h>

namespace {

// A new owner that takes the clipboard while it is read is asked in turn,
// but not without end.
constexpr int hoechstNeuanfaenge = 3;

struct Atome {
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t targets = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t ablage = XCB_ATOM_NONE; // the property the owner answers into
    xcb_atom_t marke = XCB_ATOM_NONE;  // the program's own output
    std::array<xcb_atom_t, x11Textformen.size()> formen{};

    // The name of a form of text, or nothing when typ is none of them.
    QByteArray formName(xcb_atom_t typ) const {
        for (size_t i = 0; i < formen.size(); ++i) {
            if (formen[i] == typ)
                return x11Textformen[i];
        }
        return {};
    }
};

// Atoms are the server's, the same on every connection: the application's
// connection knows them after the first read.
Atome atomeHolen(xcb_connection_t* app) {
    static const QByteArray marke = eigenesClipboardFormat.toLatin1();
    x11AtomeVorausAnfragen(app,
                           {"CLIPBOARD", "TARGETS", "INCR", "TARVO_ABLAGE", marke.constData()});
    for (const char* form : x11Textformen)
        x11AtomeVorausAnfragen(app, {form});
    Atome a;
    a.clipboard = x11Atom(app, "CLIPBOARD");
    a.targets = x11Atom(app, "TARGETS");
    a.incr = x11Atom(app, "INCR");
    a.ablage = x11Atom(app, "TARVO_ABLAGE");
    a.marke = x11Atom(app, marke.constData());
    for (size_t i = 0; i < x11Textformen.size(); ++i)
        a.formen[i] = x11Atom(app, x11Textformen[i]);
    return a;
}

// One read from one owner, on a connection of its own.
class Lesung {
public:
    Lesung(xcb_connection_t* c, const Atome& atome, const QDeadlineTimer& frist)
        : c_(c), a_(atome), frist_(frist) {}

    void vorbereiten() {
        const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c_, &xcb_xfixes_id);
        if (xfixes && xfixes->present) {
            std::free(
                xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 5, 0), nullptr));
            xfixesEreignis_ = uint8_t(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
            xfixes_ = true;
        }
        fenster_ = xcb_generate_id(c_);
        // The pieces of a large text arrive as changes of the property.
        const uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, fenster_, x11Wurzel(c_), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &maske);
        if (xfixes_)
            xcb_xfixes_select_selection_input(
                c_, fenster_, a_.clipboard,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }

    // Asked after the events above were chosen: no change after the answer
    // goes unnoticed.
    xcb_window_t besitzer() {
        xcb_get_selection_owner_reply_t* antwort =
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, a_.clipboard), nullptr);
        const xcb_window_t fenster = antwort ? antwort->owner : xcb_window_t{XCB_NONE};
        std::free(antwort);
        return fenster;
    }

    std::optional<Zwischenablage::Inhalt> vomBesitzer() {
        const Antwort liste = umwandeln(a_.targets);
        if (liste.art == Art::Abgebrochen)
            return std::nullopt;
        // An owner without a list of forms is asked for the two that every
        // program offers.
        const bool mitListe = liste.art == Art::Daten && liste.format == 32 &&
                              (liste.typ == XCB_ATOM_ATOM || liste.typ == a_.targets);
        QList<xcb_atom_t> angebot;
        if (mitListe) {
            angebot.resize(liste.daten.size() / qsizetype(sizeof(xcb_atom_t)));
            std::copy_n(liste.daten.constData(), angebot.size() * sizeof(xcb_atom_t),
                        reinterpret_cast<char*>(angebot.data()));
        } else {
            angebot = {a_.formen[0], XCB_ATOM_STRING};
        }
        const bool eigene = angebot.contains(a_.marke);
        for (const xcb_atom_t form : a_.formen) {
            if (!angebot.contains(form))
                continue;
            const Antwort antwort = umwandeln(form);
            if (antwort.art == Art::Abgebrochen)
                return std::nullopt;
            if (antwort.art != Art::Daten || antwort.format != 8)
                continue;
            if (std::optional<QString> text = textAusForm(a_.formName(antwort.typ), antwort.daten))
                return Zwischenablage::Inhalt{*text, eigene};
        }
        return std::nullopt;
    }

    // Another program took the clipboard while it was read.
    bool neuerBesitzer() const { return neuerBesitzer_; }

private:
    enum class Art {
        Daten,
        Abgelehnt,  // the owner does not offer that form
        Abgebrochen // the owner went away, or the time is up
    };
    struct Antwort {
        Art art = Art::Abgebrochen;
        xcb_atom_t typ = XCB_ATOM_NONE;
        uint8_t format = 0;
        QByteArray daten;
    };
    static Antwort abgelehnt() {
        Antwort antwort;
        antwort.art = Art::Abgelehnt;
        return antwort;
    }

    // Waits for the first event that gesucht accepts, and gives up when the
    // time is up or the clipboard's owner changes or goes away.
    template <typename Bedingung> xcb_generic_event_t* warten(Bedingung gesucht) {
        for (;;) {
            while (xcb_generic_event_t* ereignis = xcb_poll_for_event(c_)) {
                if (xfixes_ && (ereignis->response_type & 0x7f) == xfixesEreignis_) {
                    const auto* wechsel =
                        reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(ereignis);
                    neuerBesitzer_ =
                        wechsel->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                        wechsel->owner != XCB_NONE;
                    std::free(ereignis);
                    return nullptr;
                }
                if (gesucht(ereignis))
                    return ereignis;
                std::free(ereignis);
            }
            if (xcb_connection_has_error(c_) || frist_.hasExpired())
                return nullptr;
            pollfd bereit{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&bereit, 1, int(std::clamp<qint64>(frist_.remainingTime(), 1, INT_MAX)));
        }
    }

    Antwort umwandeln(xcb_atom_t form) {
        xcb_convert_selection(c_, fenster_, a_.clipboard, form, a_.ablage, XCB_CURRENT_TIME);
        xcb_flush(c_);
        xcb_generic_event_t* ereignis = warten([this](xcb_generic_event_t* e) {
            return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor == fenster_;
        });
        if (!ereignis)
            return {};
        const xcb_atom_t eigenschaft =
            reinterpret_cast<xcb_selection_notify_event_t*>(ereignis)->property;
        std::free(ereignis);
        if (eigenschaft == XCB_NONE)
            return abgelehnt();

        // Deleted as it is read; an INCR answer's deletion asks for the first piece.
        xcb_get_property_reply_t* wert = xcb_get_property_reply(
            c_,
            xcb_get_property(c_, 1, fenster_, a_.ablage, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             uint32_t(X11Ableser::hoechstBytes / 4)),
            nullptr);
        if (!wert)
            return abgelehnt();
        Antwort antwort{Art::Daten, wert->type, wert->format, {}};
        const bool stueckweise = wert->type == a_.incr;
        if (!stueckweise)
            antwort.daten = QByteArray(static_cast<const char*>(xcb_get_property_value(wert)),
                                       xcb_get_property_value_length(wert));
        // Beyond the bound, the rest is left unread.
        if (wert->bytes_after > 0)
            xcb_delete_property(c_, fenster_, a_.ablage);
        std::free(wert);
        xcb_flush(c_);
        return stueckweise ? stueckeLesen() : antwort;
    }

    // INCR: each piece comes as a new value of the property, deleted to ask for
    // the next; an empty piece ends the text.
    Antwort stueckeLesen() {
        Antwort antwort{Art::Daten, XCB_ATOM_NONE, 0, {}};
        for (;;) {
            xcb_generic_event_t* ereignis = warten([this](xcb_generic_event_t* e) {
                const auto* aenderung = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                       aenderung->window == fenster_ && aenderung->atom == a_.ablage &&
                       aenderung->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!ereignis)
                return {};
            std::free(ereignis);
            const qsizetype rest = X11Ableser::hoechstBytes - antwort.daten.size();
            xcb_get_property_reply_t* wert = xcb_get_property_reply(
                c_,
                xcb_get_property(c_, 1, fenster_, a_.ablage, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                 uint32_t((rest + 3) / 4)),
                nullptr);
            if (!wert)
                return {};
            const int laenge = xcb_get_property_value_length(wert);
            if (antwort.typ == XCB_ATOM_NONE) {
                antwort.typ = wert->type;
                antwort.format = wert->format;
            }
            antwort.daten.append(static_cast<const char*>(xcb_get_property_value(wert)), laenge);
            const bool voll =
                wert->bytes_after > 0 || antwort.daten.size() >= X11Ableser::hoechstBytes;
            std::free(wert);
            xcb_flush(c_);
            if (laenge == 0)
                return antwort;
            if (voll) {
                antwort.daten.truncate(X11Ableser::hoechstBytes);
                return antwort;
            }
        }
    }

    xcb_connection_t* c_;
    const Atome& a_;
    const QDeadlineTimer& frist_;
    xcb_window_t fenster_ = XCB_NONE;
    bool xfixes_ = false;
    uint8_t xfixesEreignis_ = 0;
    bool neuerBesitzer_ = false;
};

} // namespace

X11Ableser::Ausgang X11Ableser::lesen(xcb_window_t eigenesFenster, int wartezeitMs) {
    inhalt_.reset();
    xcb_connection_t* app = x11Verbindung();
    if (!app)
        return Ausgang::OhneVerbindung;
    const Atome atome = atomeHolen(app);
    const QDeadlineTimer frist(wartezeitMs);
    for (int versuch = 0;; ++versuch) {
        // Each owner on a fresh connection: a late answer of one that was
        // given up cannot be taken for the next one's.
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return versuch == 0 ? Ausgang::OhneVerbindung : Ausgang::Gelesen;
        }
        Lesung lesung(c, atome, frist);
        lesung.vorbereiten();
        const xcb_window_t besitzer = lesung.besitzer();
        Ausgang ausgang = Ausgang::Gelesen;
        if (besitzer != XCB_NONE && besitzer == eigenesFenster)
            ausgang = Ausgang::EigenerBesitz;
        else if (besitzer != XCB_NONE)
            inhalt_ = lesung.vomBesitzer();
        const bool nochmal =
            lesung.neuerBesitzer() && versuch < hoechstNeuanfaenge && !frist.hasExpired();
        xcb_disconnect(c);
        if (!nochmal)
            return ausgang;
    }
}
