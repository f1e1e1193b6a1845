// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/portalhotkey.h"

#include "platform/protokoll.h"
#include "platform/tastencodes.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>

#include <algorithm>

#include <xkbcommon/xkbcommon.h>

namespace {

const QString dienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString objekt = QStringLiteral("/org/freedesktop/portal/desktop");
const QString schnittstelle = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString anfrageSchnittstelle = QStringLiteral("org.freedesktop.portal.Request");
const QString sitzungSchnittstelle = QStringLiteral("org.freedesktop.portal.Session");
// The id sent with each shortcut, and the one looked for in Activated signals and in the
// BindShortcuts answer.
const QString kuerzelId = QStringLiteral("link-aus-zwischenablage");

// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalKuerzel {
    QString id;
    QVariantMap eigenschaften;
};

// Writing id and map inside one structure gives the D-Bus signature (sa{sv}) that
// qDBusRegisterMetaType records for this type.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalKuerzel& k) {
    argument.beginStructure();
    argument << k.id << k.eigenschaften;
    argument.endStructure();
    return argument;
}

// The reverse direction, used by qdbus_cast when reading the shortcuts list from a BindShortcuts
// answer.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalKuerzel& k) {
    argument.beginStructure();
    argument >> k.id >> k.eigenschaften;
    argument.endStructure();
    return argument;
}

} // namespace

// Lets PortalKuerzel and its list travel inside QVariant, as QVariant::fromValue and qdbus_cast
// need.
Q_DECLARE_METATYPE(PortalKuerzel)

QString portalAusloeser(qint32 virtuellerCode, qint32 modifikator) {
    // A zero keysym or a failed name lookup gives the empty trigger, so gebunden() never becomes
    // true for that key.
    const quint32 keysym = keysymAusVirtuellemCode(virtuellerCode);
    char name[64];
    if (!keysym || xkb_keysym_get_name(keysym, name, sizeof name) <= 0)
        return QString();
    QStringList teile;
    // Modifiers are written in the fixed order CTRL, ALT, SHIFT whatever their bits are. Ctrl and
    // Alt with key k give "CTRL+ALT+k".
    if (modifikator & modifikatorStrg)
        teile.append(QStringLiteral("CTRL"));
    if (modifikator & modifikatorAlt)
        teile.append(QStringLiteral("ALT"));
    if (modifikator & modifikatorShift)
        teile.append(QStringLiteral("SHIFT"));
    teile.append(QString::fromLatin1(name));
    return teile.join(u'+');
}

// The conversation with the portal: every call answers through a Request
// object's Response signal, which is subscribed to before the call is made.
class PortalSitzung : public QObject {
    Q_OBJECT

public:
    void starten() {
        if (gestartet_)
            return;
        // The flag is set before the checks, so a start outside Wayland or without a bus is never
        // tried again.
        gestartet_ = true;
        // Outside Wayland the X11 grab is the whole hotkey; nothing touches
        // the bus then.
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return;
        bus_ = QDBusConnection::sessionBus();
        if (!bus_.isConnected())
            return;
        qDBusRegisterMetaType<PortalKuerzel>();
        qDBusRegisterMetaType<QList<PortalKuerzel>>();
        // Reading the interface's version property serves as a probe: an error answer means the
        // desktop offers no GlobalShortcuts portal.
        QDBusMessage frage = QDBusMessage::createMethodCall(
            dienst, objekt, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        frage << schnittstelle << QStringLiteral("version");
        auto* warten = new QDBusPendingCallWatcher(bus_.asyncCall(frage), this);
        connect(warten, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    if (w->isError())
                        return; // no portal for global shortcuts: nothing changes
                    // Activated is subscribed before any session exists, so no activation of the
                    // coming binding can be missed.
                    bus_.connect(dienst, objekt, schnittstelle, QStringLiteral("Activated"), this,
                                 SLOT(aktiviert(QDBusMessage)));
                    verfuegbar_ = true;
                    // Sends a wish that registrieren left while the portal was still being looked
                    // for.
                    weiter();
                });
    }

    ~PortalSitzung() override { schliessen(); }

    // Before the portal is known, weiter does nothing, so the wish is only stored and goes out
    // once the probe succeeds.
    void wuenschen(const QString& ausloeser, std::function<void()> ausgeloest) {
        wunsch_ = ausloeser;
        ausgeloest_ = std::move(ausgeloest);
        weiter();
    }
    // The binding stays in place. aktiviert just finds no callback and ignores the activation.
    void ruhen() { ausgeloest_ = nullptr; }
    // True only when the bound trigger is the one currently wished for. A newer wish makes it
    // false until its own session has bound it.
    bool gebunden() const { return !gebunden_.isEmpty() && gebunden_ == wunsch_; }

private slots:
    void antwort(uint code, const QVariantMap& ergebnisse, const QDBusMessage& nachricht) {
        // A Response from some other request path is ignored. anfrageBeenden comes first so that
        // weiter may start the next request.
        if (nachricht.path() != anfrage_)
            return;
        anfrageBeenden();
        if (art_ == Art::Sitzung) {
            const QVariant handle = ergebnisse.value(QStringLiteral("session_handle"));
            // Portals hand the session handle either as an object path or as a string.
            sitzung_ = handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                           ? handle.value<QDBusObjectPath>().path()
                           : handle.toString();
            if (code != 0 || sitzung_.isEmpty()) {
                qCWarning(tarvoPortalLog)
                    << "global shortcuts portal: no session, response" << code;
                sitzung_.clear();
                versucht_.clear();
                // verfuegbar_ stays false from then on, so weiter makes no further request while
                // the program runs.
                verfuegbar_ = false;
                return;
            }
            bus_.connect(dienst, sitzung_, sitzungSchnittstelle, QStringLiteral("Closed"), this,
                         SLOT(geschlossen(QVariantMap, QDBusMessage)));
        } else if (code != 0) {
            // Refused or cancelled by the user: asked again only for another
            // combination.
            qCWarning(tarvoPortalLog) << "global shortcuts portal: shortcut" << versucht_
                                      << "not bound, response" << code;
        } else if (!kuerzelGebunden(ergebnisse)) {
            // The answer lists what the desktop has bound; a portal may answer
            // 0 and bind nothing (KDE Plasma 5.27 binds only what the session
            // was created with).
            qCWarning(tarvoPortalLog) << "global shortcuts portal: shortcut" << versucht_
                                      << "answered but not bound; the X11 grab alone holds it";
        } else {
            // Only here does gebunden_ change. A refusal or an empty answer leaves it empty, and
            // gebunden() stays false.
            gebunden_ = versucht_;
        }
        // After the session answer this sends BindShortcuts. After a bind answer it does nothing
        // unless the wish has changed meanwhile, which leads to a new session.
        weiter();
    }

    // Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
    void aktiviert(const QDBusMessage& nachricht) {
        const QVariantList argumente = nachricht.arguments();
        // Activations are dropped when they come from another session, name another id, or arrive
        // after ruhen.
        if (argumente.size() < 2 || !ausgeloest_ ||
            argumente[0].value<QDBusObjectPath>().path() != sitzung_ ||
            argumente[1].toString() != kuerzelId)
            return;
        // Runs after this delivery, as the X11 grab's press does.
        QMetaObject::invokeMethod(qApp, ausgeloest_, Qt::QueuedConnection);
    }

    void geschlossen(const QVariantMap&, const QDBusMessage& nachricht) {
        if (nachricht.path() != sitzung_)
            return;
        // Closed by the desktop: not opened again behind the user's back.
        vergessen();
        // With verfuegbar_ false, even a later changed combination opens no new session.
        verfuegbar_ = false;
    }

private:
    enum class Art { Sitzung, Binden };

    // Builds the Request path from the sender's unique name with its colon removed and dots turned
    // into underscores. For example, ":1.42" with token tarvo3 gives
    // /org/freedesktop/portal/desktop/request/1_42/tarvo3.
    QString anfragePfad(const QString& token) const {
        QString absender = bus_.baseService();
        absender.remove(0, 1).replace(u'.', u'_');
        return objekt + QStringLiteral("/request/") + absender + u'/' + token;
    }

    // Subscribed before the call goes out, so a Response that arrives quickly still finds the
    // slot.
    void anfrageAbonnieren(const QString& pfad) {
        anfrage_ = pfad;
        bus_.connect(dienst, pfad, anfrageSchnittstelle, QStringLiteral("Response"), this,
                     SLOT(antwort(uint, QVariantMap, QDBusMessage)));
    }

    void anfrageBeenden() {
        bus_.disconnect(dienst, anfrage_, anfrageSchnittstelle, QStringLiteral("Response"), this,
                        SLOT(antwort(uint, QVariantMap, QDBusMessage)));
        anfrage_.clear();
    }

    // Makes the call; its Response is awaited on the Request object.
    void anfragen(Art art, const QString& methode, QList<QVariant> argumente,
                  QVariantMap optionen) {
        // A counter makes each token new: tarvo1, tarvo2 and so on.
        const QString token = QStringLiteral("tarvo%1").arg(++anfragen_);
        art_ = art;
        anfrageAbonnieren(anfragePfad(token));
        optionen.insert(QStringLiteral("handle_token"), token);
        // The options, handle_token among them, go last as the a{sv} argument.
        argumente.append(optionen);
        QDBusMessage aufruf =
            QDBusMessage::createMethodCall(dienst, objekt, schnittstelle, methode);
        aufruf.setArguments(argumente);
        auto* warten = new QDBusPendingCallWatcher(bus_.asyncCall(aufruf), this);
        connect(warten, &QDBusPendingCallWatcher::finished, this,
                [this, methode](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    QDBusPendingReply<QDBusObjectPath> handle = *w;
                    if (handle.isError()) {
                        qCWarning(tarvoPortalLog) << "global shortcuts portal:" << methode
                                                  << "failed:" << handle.error().message();
                        anfrageBeenden();
                        // A failed call also ends the search for a binding for the rest of the
                        // run.
                        verfuegbar_ = false;
                        return;
                    }
                    // Older portals name the Request object themselves.
                    if (!anfrage_.isEmpty() && handle.value().path() != anfrage_) {
                        // An empty anfrage_ means the Response has already been handled, so the
                        // returned path is not subscribed in that case.
                        anfrageBeenden();
                        anfrageAbonnieren(handle.value().path());
                    }
                });
    }

    // The shortcut as the portal takes it, with the trigger the settings ask for.
    QList<PortalKuerzel> kuerzel() const {
        // The preferred trigger is versucht_, the trigger of the current session, not the latest
        // wish.
        return {{kuerzelId,
                 {{QStringLiteral("description"),
                   QStringLiteral("Link aus der Zwischenablage erzeugen")},
                  {QStringLiteral("preferred_trigger"), versucht_}}}};
    }

    static bool kuerzelGebunden(const QVariantMap& ergebnisse) {
        // A missing or malformed shortcuts entry gives an empty list and so false.
        const auto liste =
            qdbus_cast<QList<PortalKuerzel>>(ergebnisse.value(QStringLiteral("shortcuts")));
        return std::any_of(liste.begin(), liste.end(),
                           [](const PortalKuerzel& k) { return k.id == kuerzelId; });
    }

    void weiter() {
        // Only one request is in flight at a time. A wish made meanwhile is picked up by the
        // weiter at the end of antwort.
        if (!verfuegbar_ || !anfrage_.isEmpty() || wunsch_.isEmpty())
            return;
        if (sitzung_.isEmpty()) {
            // The shortcut goes with the session as well: some portals bind
            // only what a session was created with, and answer BindShortcuts
            // with that.
            versucht_ = wunsch_;
            bindenGefragt_ = false;
            // A counted session_handle_token gives each new session its own path.
            anfragen(Art::Sitzung, QStringLiteral("CreateSession"), {},
                     {{QStringLiteral("session_handle_token"),
                       QStringLiteral("tarvo_sitzung%1").arg(++sitzungen_)},
                      {QStringLiteral("shortcuts"), QVariant::fromValue(kuerzel())}});
            return;
        }
        // A session binds its shortcuts once; another combination needs a
        // new one.
        if (versucht_ != wunsch_) {
            // schliessen empties sitzung_, so the recursive call goes straight to CreateSession
            // with the new wish.
            schliessen();
            weiter();
            return;
        }
        // One BindShortcuts per session: a refused combination is not asked again until the wish
        // changes.
        if (bindenGefragt_)
            return;
        bindenGefragt_ = true;
        // BindShortcuts takes the session, the shortcuts and an empty parent-window text, followed
        // by the options.
        anfragen(Art::Binden, QStringLiteral("BindShortcuts"),
                 {QVariant::fromValue(QDBusObjectPath(sitzung_)), QVariant::fromValue(kuerzel()),
                  QString()},
                 {});
    }

    // Clears local state without telling the portal. geschlossen uses it directly because the
    // desktop has already closed the session.
    void vergessen() {
        if (!sitzung_.isEmpty())
            bus_.disconnect(dienst, sitzung_, sitzungSchnittstelle, QStringLiteral("Closed"), this,
                            SLOT(geschlossen(QVariantMap, QDBusMessage)));
        sitzung_.clear();
        versucht_.clear();
        gebunden_.clear();
        bindenGefragt_ = false;
    }

    void schliessen() {
        if (sitzung_.isEmpty())
            return;
        // Close is sent without waiting for an answer, and the local state is forgotten at once.
        bus_.send(QDBusMessage::createMethodCall(dienst, sitzung_, sitzungSchnittstelle,
                                                 QStringLiteral("Close")));
        vergessen();
    }

    // Replaced by the session bus in starten. Until then verfuegbar_ stays false, so no request
    // uses it.
    QDBusConnection bus_{QString()};
    bool gestartet_ = false;
    bool verfuegbar_ = false;
    int anfragen_ = 0;
    int sitzungen_ = 0;
    QString anfrage_; // the Request object awaited, if any
    Art art_ = Art::Sitzung;
    QString sitzung_;
    QString wunsch_;   // the trigger the settings ask for
    QString versucht_; // the trigger this session was made for
    bool bindenGefragt_ = false;
    QString gebunden_; // the trigger this session has bound
    std::function<void()> ausgeloest_;
};

// The session object lives exactly as long as the hotkey, and its destructor sends Close for an
// open session.
PortalHotkey::PortalHotkey() : sitzung_(std::make_unique<PortalSitzung>()) {}

PortalHotkey::~PortalHotkey() = default;

void PortalHotkey::starten() {
    sitzung_->starten();
}

bool PortalHotkey::registrieren(qint32 virtuellerCode, qint32 modifikator,
                                std::function<void()> ausgeloest) {
    sitzung_->wuenschen(portalAusloeser(virtuellerCode, modifikator), std::move(ausgeloest));
    // Binding is asynchronous, so a first call for a combination returns false. A repeat of the
    // same combination returns true only after the portal has bound it.
    return sitzung_->gebunden();
}

void PortalHotkey::freigeben() {
    // Only the callback goes: the portal keeps the binding, and activations are ignored until
    // registrieren supplies a callback again.
    sitzung_->ruhen();
}

#include "portalhotkey.moc"
