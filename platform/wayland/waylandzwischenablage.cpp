// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wayland/waylandzwischenablage.h"

#include "platform/klartext.h"
#include "platform/protokoll.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <wayland-client.h>

#include "ext-data-control-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace {

// How long the start waits for the compositor's answers.
constexpr int startFristMs = 1000;
// Far more than any text copied on purpose (the input box takes 32767
// characters); what a sender writes beyond it is not read.
constexpr qsizetype hoechstBytes = 16 * 1024 * 1024;
// How long a program that pastes may take to read the program's text.
constexpr int sendeFristMs = 5000;

// The forms in which Wayland programs (and the compositor's bridge, for X11
// programs) offer text, the preferred first; the first two are UTF-8 by name.
const QByteArray textFormen[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT",
                                 "STRING"};

QByteArray textForm(const QList<QByteArray>& angeboten) {
    for (const QByteArray& form : textFormen) {
        if (angeboten.contains(form))
            return form;
    }
    return {};
}

// Wayland programs write UTF-8 also under STRING, which by X11's rules is
// Latin-1: there it is read like text/plain, UTF-8 where it is valid.
QString textAusBytes(QByteArray bytes, const QByteArray& form) {
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return klartextAusForm(form == "STRING" ? QByteArray("text/plain") : form, bytes)
        .value_or(QString());
}

QByteArray bytesAusText(const QString& text, const QByteArray& form) {
    return form == "STRING" ? text.toLatin1() : text.toUtf8();
}

// A write to a pipe whose reader has gone raises SIGPIPE, which ends the
// process; here it only fails (EPIPE). The signal is held back for the write
// and taken away unless it was pending before.
ssize_t schreibenOhneSigpipe(int fd, const char* daten, size_t laenge) {
    sigset_t sigpipe, vorher, wartend;
    sigemptyset(&sigpipe);
    sigaddset(&sigpipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe, &vorher);
    sigpending(&wartend);
    const bool schonDa = sigismember(&wartend, SIGPIPE);
    const ssize_t n = ::write(fd, daten, laenge);
    const int fehler = errno;
    if (n < 0 && fehler == EPIPE && !schonDa) {
        const timespec sofort{};
        sigtimedwait(&sigpipe, nullptr, &sofort);
    }
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    errno = fehler;
    return n;
}

// The program's text on its way to a program that pastes it, written as far
// as the pipe takes it and the rest whenever the reader makes room, within
// sendeFristMs; whatever happens, the descriptor is closed in the end.
class Sendung : public QObject {
public:
    static void starten(int fd, QByteArray daten, QObject* eltern) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        auto* sendung = new Sendung(fd, std::move(daten), eltern);
        sendung->weiter();
    }
    ~Sendung() override { ::close(fd_); }

private:
    Sendung(int fd, QByteArray daten, QObject* eltern)
        : QObject(eltern), fd_(fd), daten_(std::move(daten)) {}

    void weiter() {
        while (geschrieben_ < daten_.size()) {
            const ssize_t n = schreibenOhneSigpipe(fd_, daten_.constData() + geschrieben_,
                                                   size_t(daten_.size() - geschrieben_));
            if (n > 0) {
                geschrieben_ += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                warten();
                return;
            }
            break; // the reader has gone
        }
        delete this;
    }

    void warten() {
        if (melder_)
            return;
        melder_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
        connect(melder_, &QSocketNotifier::activated, this, [this] { weiter(); });
        QTimer::singleShot(sendeFristMs, this, [this] { delete this; });
    }

    int fd_;
    QByteArray daten_;
    qsizetype geschrieben_ = 0;
    QSocketNotifier* melder_ = nullptr;
};

// The names of the two protocols' requests: one piece of code serves both.
struct Wlr {
    using Manager = zwlr_data_control_manager_v1;
    using Geraet = zwlr_data_control_device_v1;
    using Quelle = zwlr_data_control_source_v1;
    using Angebot = zwlr_data_control_offer_v1;
    using GeraetHoerer = zwlr_data_control_device_v1_listener;
    using QuelleHoerer = zwlr_data_control_source_v1_listener;
    using AngebotHoerer = zwlr_data_control_offer_v1_listener;
    static const wl_interface* schnittstelle() { return &zwlr_data_control_manager_v1_interface; }
    static Geraet* geraetHolen(Manager* m, wl_seat* s) {
        return zwlr_data_control_manager_v1_get_data_device(m, s);
    }
    static Quelle* quelleMachen(Manager* m) {
        return zwlr_data_control_manager_v1_create_data_source(m);
    }
    static void managerWeg(Manager* m) { zwlr_data_control_manager_v1_destroy(m); }
    static void geraetHoeren(Geraet* g, const GeraetHoerer* h, void* d) {
        zwlr_data_control_device_v1_add_listener(g, h, d);
    }
    static void auswahlSetzen(Geraet* g, Quelle* q) {
        zwlr_data_control_device_v1_set_selection(g, q);
    }
    static void geraetWeg(Geraet* g) { zwlr_data_control_device_v1_destroy(g); }
    static void quelleHoeren(Quelle* q, const QuelleHoerer* h, void* d) {
        zwlr_data_control_source_v1_add_listener(q, h, d);
    }
    static void anbieten(Quelle* q, const char* form) {
        zwlr_data_control_source_v1_offer(q, form);
    }
    static void quelleWeg(Quelle* q) { zwlr_data_control_source_v1_destroy(q); }
    static void angebotHoeren(Angebot* a, const AngebotHoerer* h, void* d) {
        zwlr_data_control_offer_v1_add_listener(a, h, d);
    }
    static void* angebotDaten(Angebot* a) { return zwlr_data_control_offer_v1_get_user_data(a); }
    static void empfangen(Angebot* a, const char* form, int fd) {
        zwlr_data_control_offer_v1_receive(a, form, fd);
    }
    static void angebotWeg(Angebot* a) { zwlr_data_control_offer_v1_destroy(a); }
};

struct Ext {
    using Manager = ext_data_control_manager_v1;
    using Geraet = ext_data_control_device_v1;
    using Quelle = ext_data_control_source_v1;
    using Angebot = ext_data_control_offer_v1;
    using GeraetHoerer = ext_data_control_device_v1_listener;
    using QuelleHoerer = ext_data_control_source_v1_listener;
    using AngebotHoerer = ext_data_control_offer_v1_listener;
    static const wl_interface* schnittstelle() { return &ext_data_control_manager_v1_interface; }
    static Geraet* geraetHolen(Manager* m, wl_seat* s) {
        return ext_data_control_manager_v1_get_data_device(m, s);
    }
    static Quelle* quelleMachen(Manager* m) {
        return ext_data_control_manager_v1_create_data_source(m);
    }
    static void managerWeg(Manager* m) { ext_data_control_manager_v1_destroy(m); }
    static void geraetHoeren(Geraet* g, const GeraetHoerer* h, void* d) {
        ext_data_control_device_v1_add_listener(g, h, d);
    }
    static void auswahlSetzen(Geraet* g, Quelle* q) {
        ext_data_control_device_v1_set_selection(g, q);
    }
    static void geraetWeg(Geraet* g) { ext_data_control_device_v1_destroy(g); }
    static void quelleHoeren(Quelle* q, const QuelleHoerer* h, void* d) {
        ext_data_control_source_v1_add_listener(q, h, d);
    }
    static void anbieten(Quelle* q, const char* form) { ext_data_control_source_v1_offer(q, form); }
    static void quelleWeg(Quelle* q) { ext_data_control_source_v1_destroy(q); }
    static void angebotHoeren(Angebot* a, const AngebotHoerer* h, void* d) {
        ext_data_control_offer_v1_add_listener(a, h, d);
    }
    static void* angebotDaten(Angebot* a) { return ext_data_control_offer_v1_get_user_data(a); }
    static void empfangen(Angebot* a, const char* form, int fd) {
        ext_data_control_offer_v1_receive(a, form, fd);
    }
    static void angebotWeg(Angebot* a) { ext_data_control_offer_v1_destroy(a); }
};

// The globals of the compositor that matter here.
struct Globale {
    uint32_t sitz = 0;
    uint32_t wlr = 0;
    uint32_t ext = 0;
};

// Serves the connection until fertig() holds, while fd (when given) is
// watched too and beiDaten called whenever it can be read: the one loop that
// waits for the compositor, or for a sender through it. False when the
// deadline passed first or the connection broke.
bool dienen(wl_display* anzeige, const QDeadlineTimer& frist, const std::function<bool()>& fertig,
            int fd = -1, const std::function<void()>& beiDaten = {}) {
    for (;;) {
        if (wl_display_dispatch_pending(anzeige) < 0 || wl_display_get_error(anzeige))
            return false;
        if (fertig())
            return true;
        if (frist.hasExpired())
            return false;
        if (wl_display_prepare_read(anzeige) != 0)
            continue; // events queued meanwhile: those first
        // Requests the socket did not take yet go out as soon as it can.
        const bool nochZuSenden = wl_display_flush(anzeige) < 0 && errno == EAGAIN;
        pollfd warteAuf[2] = {
            {wl_display_get_fd(anzeige), short(POLLIN | (nochZuSenden ? POLLOUT : 0)), 0},
            {fd, POLLIN, 0}};
        const int n = ::poll(warteAuf, fd >= 0 ? 2 : 1,
                             int(std::clamp<qint64>(frist.remainingTime(), 0, INT_MAX)));
        if (n > 0 && (warteAuf[0].revents & (POLLIN | POLLERR | POLLHUP)))
            wl_display_read_events(anzeige);
        else
            wl_display_cancel_read(anzeige);
        if (n > 0 && fd >= 0 && warteAuf[1].revents)
            beiDaten();
    }
}

// Waits until the compositor has answered everything asked before, and its
// events up to then are handled.
bool rundreiseAuf(wl_display* anzeige, const QDeadlineTimer& frist) {
    bool beantwortet = false;
    static const wl_callback_listener hoerer{
        [](void* daten, wl_callback*, uint32_t) { *static_cast<bool*>(daten) = true; }};
    wl_callback* rueckruf = wl_display_sync(anzeige);
    wl_callback_add_listener(rueckruf, &hoerer, &beantwortet);
    const bool ok = dienen(anzeige, frist, [&beantwortet] { return beantwortet; });
    wl_callback_destroy(rueckruf);
    return ok;
}

} // namespace

// The connection to the compositor and the seat, served on the GUI thread;
// the data-control objects of one protocol are the part below.
class WaylandAblage : public QObject {
public:
    ~WaylandAblage() override {
        if (sitz_)
            wl_seat_destroy(sitz_);
        if (register_)
            wl_registry_destroy(register_);
        wl_display_disconnect(anzeige_);
    }

    static std::unique_ptr<WaylandAblage> verbinden();

    virtual std::optional<Zwischenablage::Inhalt> lesen(int wartezeitMs) = 0;
    virtual void schreiben(const QString& text) = 0;

    bool intakt() const { return !ausgefallen_; }

    // Called after the events that caused them, never inside a read.
    std::function<void()> beiAenderung;
    std::function<void()> beiAusfall;

protected:
    WaylandAblage(wl_display* anzeige, wl_registry* reg, wl_seat* sitz)
        : anzeige_(anzeige), register_(reg), sitz_(sitz),
          melder_(new QSocketNotifier(wl_display_get_fd(anzeige), QSocketNotifier::Read, this)) {
        connect(melder_, &QSocketNotifier::activated, this, [this] { eingang(); });
    }

    wl_display* anzeige() const { return anzeige_; }
    wl_seat* sitz() const { return sitz_; }

    // dienen() on this connection; a broken one is the end of it.
    bool warten(const QDeadlineTimer& frist, const std::function<bool()>& fertig, int fd = -1,
                const std::function<void()>& beiDaten = {}) {
        if (ausgefallen_)
            return false;
        const bool ok = dienen(anzeige_, frist, fertig, fd, beiDaten);
        fehlerPruefen();
        return ok && !ausgefallen_;
    }

    // Then the selection known here is the current one.
    bool rundreise(const QDeadlineTimer& frist) {
        if (ausgefallen_)
            return false;
        const bool ok = rundreiseAuf(anzeige_, frist);
        fehlerPruefen();
        return ok && !ausgefallen_;
    }

    void aenderungMelden() {
        if (aenderungGemeldet_ || !beiAenderung)
            return;
        aenderungGemeldet_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                aenderungGemeldet_ = false;
                if (!ausgefallen_ && beiAenderung)
                    beiAenderung();
            },
            Qt::QueuedConnection);
    }

    void ausfallMelden(const QString& grund) {
        if (std::exchange(ausgefallen_, true))
            return;
        melder_->setEnabled(false);
        if (sendeMelder_)
            sendeMelder_->setEnabled(false);
        qCWarning(tarvoWaylandLog).noquote()
            << "Wayland clipboard lost (" + grund + "): the clipboard through X11 from now on";
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (beiAusfall)
                    beiAusfall();
            },
            Qt::QueuedConnection);
    }

    // Sends the requests made; what the socket does not take now goes out
    // as soon as it can.
    void flush() {
        if (wl_display_flush(anzeige_) < 0 && errno == EAGAIN) {
            if (!sendeMelder_) {
                sendeMelder_ =
                    new QSocketNotifier(wl_display_get_fd(anzeige_), QSocketNotifier::Write, this);
                connect(sendeMelder_, &QSocketNotifier::activated, this, [this] { flush(); });
            }
            sendeMelder_->setEnabled(!ausgefallen_);
        } else if (sendeMelder_) {
            sendeMelder_->setEnabled(false);
        }
        fehlerPruefen();
    }

private:
    bool fehlerPruefen() {
        if (const int fehler = wl_display_get_error(anzeige_)) {
            ausfallMelden(QString::fromLocal8Bit(std::strerror(fehler)));
            return true;
        }
        return false;
    }

    // The socket has something to read (or the compositor has gone).
    void eingang() {
        if (ausgefallen_)
            return;
        if (wl_display_prepare_read(anzeige_) == 0) {
            pollfd bereit{wl_display_get_fd(anzeige_), POLLIN, 0};
            if (::poll(&bereit, 1, 0) > 0)
                wl_display_read_events(anzeige_);
            else
                wl_display_cancel_read(anzeige_);
        }
        wl_display_dispatch_pending(anzeige_);
        flush();
    }

    wl_display* anzeige_;
    wl_registry* register_;
    wl_seat* sitz_;
    QSocketNotifier* melder_;
    QSocketNotifier* sendeMelder_ = nullptr;
    bool ausgefallen_ = false;
    bool aenderungGemeldet_ = false;
};

namespace {

// The clipboard through one of the two data-control protocols.
template <class P> class Datenkontrolle final : public WaylandAblage {
    // An offer of the compositor: the current content, with its MIME types.
    struct Angebot {
        typename P::Angebot* objekt;
        QList<QByteArray> formen;
    };

public:
    Datenkontrolle(wl_display* anzeige, wl_registry* reg, wl_seat* sitz,
                   typename P::Manager* manager)
        : WaylandAblage(anzeige, reg, sitz), manager_(manager) {}

    ~Datenkontrolle() override {
        angebotVergessen(auswahl_);
        angebotVergessen(primaer_);
        if (quelle_)
            P::quelleWeg(quelle_);
        if (geraet_)
            P::geraetWeg(geraet_);
        P::managerWeg(manager_);
        wl_display_flush(anzeige());
    }

    // The seat's data device, with the content the clipboard has now.
    bool starten() {
        geraet_ = P::geraetHolen(manager_, sitz());
        P::geraetHoeren(geraet_, &geraetHoerer, this);
        // The content found at the start (if the compositor tells it at
        // once, as most do) is no change.
        const bool ok = rundreise(QDeadlineTimer(startFristMs)) && intakt();
        gestartet_ = true;
        return ok;
    }

    std::optional<Zwischenablage::Inhalt> lesen(int wartezeitMs) override {
        const QDeadlineTimer frist(wartezeitMs);
        if (!rundreise(frist))
            return std::nullopt;
        // The program's own text, as long as no other has taken its place.
        if (quelle_)
            return Zwischenablage::Inhalt{quellenText_, true};
        if (!auswahl_)
            return std::nullopt;
        const QByteArray form = textForm(auswahl_->formen);
        if (form.isEmpty())
            return std::nullopt;
        const bool eigene = auswahl_->formen.contains(eigenesClipboardFormat.toLatin1());
        int roehre[2];
        if (::pipe2(roehre, O_CLOEXEC | O_NONBLOCK) != 0)
            return std::nullopt;
        P::empfangen(auswahl_->objekt, form.constData(), roehre[1]);
        ::close(roehre[1]);
        flush();
        QByteArray daten;
        bool ende = false;
        const auto beiDaten = [&daten, &ende, fd = roehre[0]] {
            char puffer[65536];
            for (;;) {
                const ssize_t n = ::read(fd, puffer, sizeof puffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0 && errno == EAGAIN)
                    return;
                if (n <= 0) {
                    ende = true; // the sender closed its end (or the pipe failed)
                    return;
                }
                daten.append(puffer, std::min<qsizetype>(n, hoechstBytes - daten.size()));
                if (daten.size() >= hoechstBytes) {
                    ende = true;
                    return;
                }
            }
        };
        warten(
            frist, [&ende] { return ende; }, roehre[0], beiDaten);
        ::close(roehre[0]);
        if (!ende) {
            qCWarning(tarvoWaylandLog, "the Wayland clipboard's owner sent no text within %d ms",
                      wartezeitMs);
            return std::nullopt;
        }
        return Zwischenablage::Inhalt{textAusBytes(daten, form), eigene};
    }

    void schreiben(const QString& text) override {
        typename P::Quelle* neu = P::quelleMachen(manager_);
        P::quelleHoeren(neu, &quelleHoerer, this);
        for (const QByteArray& form : textFormen)
            P::anbieten(neu, form.constData());
        P::anbieten(neu, eigenesClipboardFormat.toLatin1().constData());
        P::auswahlSetzen(geraet_, neu);
        // The previous source is no longer the selection once the compositor
        // has taken the new one, which it does first.
        if (quelle_)
            P::quelleWeg(quelle_);
        quelle_ = neu;
        quellenText_ = text;
        flush();
    }

private:
    void angebotVergessen(Angebot*& angebot) {
        if (!angebot)
            return;
        P::angebotWeg(angebot->objekt);
        delete angebot;
        angebot = nullptr;
    }

    static Angebot* angebotVon(typename P::Angebot* objekt) {
        return objekt ? static_cast<Angebot*>(P::angebotDaten(objekt)) : nullptr;
    }

    // A new offer; its MIME types follow at once, then the selection it is.
    static void neuesAngebot(void*, typename P::Geraet*, typename P::Angebot* objekt) {
        P::angebotHoeren(objekt, &angebotHoerer, new Angebot{objekt, {}});
    }

    static void angebotForm(void* daten, typename P::Angebot*, const char* form) {
        static_cast<Angebot*>(daten)->formen.append(QByteArray(form));
    }

    static void auswahl(void* daten, typename P::Geraet*, typename P::Angebot* objekt) {
        auto* self = static_cast<Datenkontrolle*>(daten);
        Angebot* neu = angebotVon(objekt);
        if (neu != self->auswahl_) {
            self->angebotVergessen(self->auswahl_);
            self->auswahl_ = neu;
        }
        if (self->gestartet_)
            self->aenderungMelden();
    }

    // The primary selection is not the clipboard: its offers are let go.
    static void primaer(void* daten, typename P::Geraet*, typename P::Angebot* objekt) {
        auto* self = static_cast<Datenkontrolle*>(daten);
        Angebot* neu = angebotVon(objekt);
        if (neu != self->primaer_) {
            self->angebotVergessen(self->primaer_);
            self->primaer_ = neu;
        }
    }

    static void beendet(void* daten, typename P::Geraet*) {
        static_cast<Datenkontrolle*>(daten)->ausfallMelden(
            QStringLiteral("the compositor ended the data device"));
    }

    static void senden(void* daten, typename P::Quelle* quelle, const char* form, int32_t fd) {
        auto* self = static_cast<Datenkontrolle*>(daten);
        if (quelle != self->quelle_) {
            ::close(fd);
            return;
        }
        Sendung::starten(fd, bytesAusText(self->quellenText_, QByteArray(form)), self);
    }

    static void abgesagt(void* daten, typename P::Quelle* quelle) {
        auto* self = static_cast<Datenkontrolle*>(daten);
        P::quelleWeg(quelle);
        if (quelle == self->quelle_) {
            self->quelle_ = nullptr;
            self->quellenText_.clear();
        }
    }

    static constexpr
        typename P::GeraetHoerer geraetHoerer{&neuesAngebot, &auswahl, &beendet, &primaer};
    static constexpr typename P::QuelleHoerer quelleHoerer{&senden, &abgesagt};
    static constexpr typename P::AngebotHoerer angebotHoerer{&angebotForm};

    typename P::Manager* manager_;
    typename P::Geraet* geraet_ = nullptr;
    Angebot* auswahl_ = nullptr;
    Angebot* primaer_ = nullptr;
    typename P::Quelle* quelle_ = nullptr; // the program's own, while it is the selection
    QString quellenText_;
    bool gestartet_ = false;
};

void globalNeu(void* daten, wl_registry*, uint32_t name, const char* schnittstelle, uint32_t) {
    auto* globale = static_cast<Globale*>(daten);
    if (!globale)
        return; // after the start: the globals found then are the ones used
    if (std::strcmp(schnittstelle, wl_seat_interface.name) == 0 && !globale->sitz)
        globale->sitz = name;
    else if (std::strcmp(schnittstelle, Wlr::schnittstelle()->name) == 0)
        globale->wlr = name;
    else if (std::strcmp(schnittstelle, Ext::schnittstelle()->name) == 0)
        globale->ext = name;
}

void globalWeg(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registerHoerer{&globalNeu, &globalWeg};

template <class P>
std::unique_ptr<WaylandAblage> datenkontrolleStarten(wl_display* anzeige, wl_registry* reg,
                                                     wl_seat* sitz, uint32_t name) {
    auto* manager =
        static_cast<typename P::Manager*>(wl_registry_bind(reg, name, P::schnittstelle(), 1));
    auto ablage = std::make_unique<Datenkontrolle<P>>(anzeige, reg, sitz, manager);
    if (!ablage->starten())
        return nullptr;
    return ablage;
}

} // namespace

std::unique_ptr<WaylandAblage> WaylandAblage::verbinden() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return nullptr;
    wl_display* anzeige = wl_display_connect(name.constData());
    if (!anzeige) {
        qCWarning(tarvoWaylandLog) << "no connection to the Wayland display" << name << "("
                                   << std::strerror(errno) << "): the clipboard through XWayland";
        return nullptr;
    }
    // Asks for the globals and waits for them, within a bound: a
    // compositor that does not answer must not hold up the start.
    Globale globale;
    wl_registry* reg = wl_display_get_registry(anzeige);
    wl_registry_add_listener(reg, &registerHoerer, &globale);
    const bool beantwortet = rundreiseAuf(anzeige, QDeadlineTimer(startFristMs));
    wl_registry_set_user_data(reg, nullptr);
    if (beantwortet && globale.sitz && (globale.ext || globale.wlr)) {
        auto* sitz =
            static_cast<wl_seat*>(wl_registry_bind(reg, globale.sitz, &wl_seat_interface, 1));
        // The successor where a compositor has both.
        std::unique_ptr<WaylandAblage> ablage =
            globale.ext ? datenkontrolleStarten<Ext>(anzeige, reg, sitz, globale.ext)
                        : datenkontrolleStarten<Wlr>(anzeige, reg, sitz, globale.wlr);
        // Having failed, it has taken the connection down with it.
        if (!ablage)
            qCWarning(tarvoWaylandLog, "the compositor's data-control protocol did not answer: the "
                                       "clipboard through XWayland");
        return ablage;
    }
    if (!beantwortet)
        qCWarning(tarvoWaylandLog)
            << "the Wayland display" << name << "did not answer: the clipboard through XWayland";
    else
        qCInfo(tarvoWaylandLog)
            << "the Wayland display" << name
            << "offers no data-control protocol: the clipboard through XWayland";
    wl_registry_destroy(reg);
    wl_display_disconnect(anzeige);
    return nullptr;
}

std::unique_ptr<WaylandZwischenablage> WaylandZwischenablage::verbinden(Zwischenablage& ersatz) {
    std::unique_ptr<WaylandAblage> ablage = WaylandAblage::verbinden();
    if (!ablage)
        return nullptr;
    return std::unique_ptr<WaylandZwischenablage>(
        new WaylandZwischenablage(std::move(ablage), ersatz));
}

WaylandZwischenablage::WaylandZwischenablage(std::unique_ptr<WaylandAblage> ablage,
                                             Zwischenablage& ersatz)
    : ablage_(std::move(ablage)), ersatz_(ersatz) {
    ablage_->beiAenderung = [this] { emit geaendert(); };
    ablage_->beiAusfall = [this] { ausgefallen(); };
}

WaylandZwischenablage::~WaylandZwischenablage() = default;

std::optional<Zwischenablage::Inhalt> WaylandZwischenablage::textLesen(int wartezeitMs) {
    if (ablage_->intakt())
        return ablage_->lesen(wartezeitMs);
    return ersatz_.textLesen(wartezeitMs);
}

void WaylandZwischenablage::textSchreiben(const QString& text) {
    if (ablage_->intakt())
        ablage_->schreiben(text);
    else
        ersatz_.textSchreiben(text);
}

void WaylandZwischenablage::ausgefallen() {
    connect(&ersatz_, &Zwischenablage::geaendert, this, &Zwischenablage::geaendert);
    // What was copied meanwhile is news to the watcher.
    emit geaendert();
}
