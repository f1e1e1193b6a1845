// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop portal of the test's own on a private session bus: the
// GlobalShortcuts interface with its Request/Response pattern, as a desktop
// offers it, reduced to what a program binding one shortcut meets. Every
// call is logged on stdout, one line each; a session binds once, as with the
// real portal. The test makes it fire a shortcut through
// de.tarvo.Testportal.Ausloesen(s shortcut_id), which emits Activated for
// the session that bound it last.
//
// Two kinds of portal, as desktops have them:
//   falschesportal         binds what BindShortcuts hands in and answers with
//                          it, as the portal's documentation has it;
//   falschesportal --kde   binds only the shortcuts that CreateSession's
//                          options hand in, and answers BindShortcuts with
//                          those, whatever it is given (empty when the session
//                          was created without), as KDE Plasma 5.27 does.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Root of every path this portal answers on. Because it is registered with SubPath, calls on the
// session and request paths built below it also reach Portal::handleMessage, and Activated is
// emitted from it.
const QString desktop = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kuerzelSchnittstelle = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// Flushes after each line so that a test reading stdout through a pipe sees each call as it
// happens, not when the buffer fills.
void protokoll(const QString& zeile) {
    std::printf("%s\n", qPrintable(zeile));
    std::fflush(stdout);
}

// One shortcut as the interface carries it: (sa{sv}).
struct Kuerzel {
    QString id;
    QVariantMap eigenschaften;
};

// Writes a shortcut as the struct (s a{sv}). It must mirror operator>> field for field, because
// both are registered in main for qdbus_cast.
QDBusArgument& operator<<(QDBusArgument& argument, const Kuerzel& k) {
    argument.beginStructure();
    argument << k.id << k.eigenschaften;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Kuerzel& k) {
    argument.beginStructure();
    argument >> k.id >> k.eigenschaften;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Kuerzel)

namespace {

// One portal session. besitzer is the unique bus name of its creator; only that client may bind it
// and receive its Activated. gebundenSchon is kept apart from gebunden because with --kde the list
// is filled at creation, and an empty list can also be bound.
struct Sitzung {
    QString besitzer;
    QList<Kuerzel> gebunden; // once bound
    bool gebundenSchon = false;

    bool bindet(const QString& id) const {
        return std::any_of(gebunden.begin(), gebunden.end(),
                           [&id](const Kuerzel& k) { return k.id == id; });
    }
};

// A shortcut as the portal answers with it: its description, and the
// trigger as the desktop shows it.
Kuerzel alsAntwort(const Kuerzel& k) {
    // Keeps only description and copies preferred_trigger into trigger_description; every other
    // property is dropped. A missing key yields an empty QVariant in the map.
    return {k.id,
            {{QStringLiteral("description"), k.eigenschaften.value(QStringLiteral("description"))},
             {QStringLiteral("trigger_description"),
              k.eigenschaften.value(QStringLiteral("preferred_trigger"))}}};
}

// One log line per shortcut, e.g. BindShortcuts /org/freedesktop/portal/desktop/session/1_42/s1 an
// "Text" ALT+F8.
void kuerzelProtokollieren(const QString& art, const QString& sitzung, const Kuerzel& k) {
    protokoll(QStringLiteral("%1 %2 %3 \"%4\" %5")
                  .arg(art, sitzung, k.id,
                       k.eigenschaften.value(QStringLiteral("description")).toString(),
                       k.eigenschaften.value(QStringLiteral("preferred_trigger")).toString()));
}

// Every call on the desktop path or below arrives in handleMessage as a raw message, dispatched on
// "interface.member". Each branch returns true, so Qt sends no reply of its own.
class Portal : public QDBusVirtualObject {
public:
    Portal(QDBusConnection bus, bool wieKde) : bus_(bus), wieKde_(wieKde) {}

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.portal.GlobalShortcuts\">"
            "<method name=\"CreateSession\"><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"o\" direction=\"out\"/></method>"
            "<method name=\"BindShortcuts\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"a(sa{sv})\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>"
            "<signal name=\"Activated\"><arg type=\"o\"/><arg type=\"s\"/><arg type=\"t\"/>"
            "<arg type=\"a{sv}\"/></signal>"
            "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    }

    bool handleMessage(const QDBusMessage& m, const QDBusConnection&) override {
        const QString art = m.interface() + u'.' + m.member();
        const QVariantList a = m.arguments();
        if (art == QStringLiteral("org.freedesktop.DBus.Properties.Get")) {
            protokoll(
                QStringLiteral("Get %1 %2").arg(a.value(0).toString(), a.value(1).toString()));
            // Only the interface's version property exists, with the value 1; any other name gets
            // UnknownProperty.
            if (a.value(0).toString() == kuerzelSchnittstelle &&
                a.value(1).toString() == QStringLiteral("version"))
                bus_.send(m.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            else
                bus_.send(
                    m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                       QStringLiteral("no such property")));
            return true;
        }
        if (art == kuerzelSchnittstelle + QStringLiteral(".CreateSession")) {
            const auto optionen = qdbus_cast<QVariantMap>(a.value(0));
            const QString token = optionen.value(QStringLiteral("handle_token")).toString();
            const QString sitzungsToken =
                optionen.value(QStringLiteral("session_handle_token")).toString();
            // Both tokens are required because they become the last element of the request path
            // and the session path.
            if (token.isEmpty() || sitzungsToken.isEmpty())
                return fehler(m, QStringLiteral("handle_token and session_handle_token needed"));
            // With sender ":1.42" and session_handle_token "s1" this gives
            // /org/freedesktop/portal/desktop/session/1_42/s1. A repeated token from the same
            // sender replaces the earlier entry at insert.
            const QString sitzung =
                desktop + QStringLiteral("/session/") + absender(m) + u'/' + sitzungsToken;
            Sitzung neu{m.service(), {}, false};
            protokoll(QStringLiteral("CreateSession %1").arg(sitzung));
            const auto mitgegeben =
                qdbus_cast<QList<Kuerzel>>(optionen.value(QStringLiteral("shortcuts")));
            for (const Kuerzel& k : mitgegeben)
                kuerzelProtokollieren(QStringLiteral("CreateSession-Kuerzel"), sitzung, k);
            QVariantMap ergebnisse{{QStringLiteral("session_handle"), sitzung}};
            // With --kde the binding happens here: the shortcuts are stored and returned in the
            // Response. gebundenSchon stays false, so one BindShortcuts is still accepted.
            if (wieKde_) {
                neu.gebunden = mitgegeben;
                ergebnisse.insert(QStringLiteral("shortcuts"), antwortListe(neu));
            }
            sitzungen_.insert(sitzung, neu);
            antworten(m, token, ergebnisse);
            return true;
        }
        if (art == kuerzelSchnittstelle + QStringLiteral(".BindShortcuts")) {
            const QString sitzung = a.value(0).value<QDBusObjectPath>().path();
            const QString token = qdbus_cast<QVariantMap>(a.value(3))
                                      .value(QStringLiteral("handle_token"))
                                      .toString();
            auto s = sitzungen_.find(sitzung);
            // A session created by another client counts as missing, so one client cannot bind
            // another's session.
            if (s == sitzungen_.end() || s->besitzer != m.service())
                return fehler(m, QStringLiteral("no such session"));
            // The bound check comes before the token check. The flag is set before the delayed
            // Response, so a second call fails even while the first answer is pending.
            if (s->gebundenSchon)
                return fehler(m, QStringLiteral("a session binds once"));
            if (token.isEmpty())
                return fehler(m, QStringLiteral("handle_token needed"));
            s->gebundenSchon = true;
            const auto liste = qdbus_cast<QList<Kuerzel>>(a.value(1));
            for (const Kuerzel& k : liste)
                kuerzelProtokollieren(QStringLiteral("BindShortcuts"), sitzung, k);
            // With --kde the handed-in list is only logged; the answer reports what CreateSession
            // stored, which is empty when it got no shortcuts.
            if (!wieKde_)
                s->gebunden = liste;
            // Only this session receives Ausloesen, so a later bind takes firing away from earlier
            // sessions.
            letzte_ = sitzung;
            antworten(m, token, {{QStringLiteral("shortcuts"), antwortListe(*s)}});
            return true;
        }
        if (art == QStringLiteral("org.freedesktop.portal.Session.Close")) {
            protokoll(QStringLiteral("Close %1").arg(m.path()));
            // Close is answered even for an unknown path. letzte_ is cleared only when the closed
            // session was the last bound one, after which Ausloesen reports nicht-gebunden.
            if (sitzungen_.remove(m.path()) && letzte_ == m.path())
                letzte_.clear();
            bus_.send(m.createReply());
            return true;
        }
        // Test hook. The signal is targeted at the owner alone and carries a millisecond
        // timestamp. The boolean reply tells the test whether it went out.
        if (art == QStringLiteral("de.tarvo.Testportal.Ausloesen")) {
            const QString id = a.value(0).toString();
            const auto s = sitzungen_.constFind(letzte_);
            const bool gebunden = s != sitzungen_.constEnd() && s->bindet(id);
            if (gebunden) {
                QDBusMessage signal = QDBusMessage::createTargetedSignal(
                    s->besitzer, desktop, kuerzelSchnittstelle, QStringLiteral("Activated"));
                signal << QVariant::fromValue(QDBusObjectPath(letzte_)) << id
                       << qulonglong(QDateTime::currentMSecsSinceEpoch()) << QVariantMap();
                bus_.send(signal);
            }
            protokoll(
                QStringLiteral("Activated %1 %2 %3")
                    .arg(letzte_, id,
                         gebunden ? QStringLiteral("gesendet") : QStringLiteral("nicht-gebunden")));
            bus_.send(m.createReply(gebunden));
            return true;
        }
        // Any other member, including ones on this interface, is logged and refused.
        return fehler(m, QStringLiteral("unknown method ") + art);
    }

private:
    static QVariant antwortListe(const Sitzung& s) {
        QList<Kuerzel> liste;
        for (const Kuerzel& k : s.gebunden)
            liste.append(alsAntwort(k));
        return QVariant::fromValue(liste);
    }

    // The sender's unique name as a path element: ":1.42" is "1_42".
    static QString absender(const QDBusMessage& m) {
        // Drops the leading colon and turns dots into underscores, so the name is valid as a
        // single object path element.
        return m.service().mid(1).replace(u'.', u'_');
    }

    // Returns true so handlers can end with return fehler(...).
    bool fehler(const QDBusMessage& m, const QString& text) {
        protokoll(QStringLiteral("Fehler %1").arg(text));
        bus_.send(m.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"), text));
        return true;
    }

    // The handle now, the result afterwards on the Request object, as the
    // portal answers once the user has decided.
    void antworten(const QDBusMessage& m, const QString& token, const QVariantMap& ergebnisse) {
        // The request path follows the same pattern as the session path, using handle_token, e.g.
        // .../request/1_42/t1.
        const QString anfrage = desktop + QStringLiteral("/request/") + absender(m) + u'/' + token;
        bus_.send(m.createReply(QVariant::fromValue(QDBusObjectPath(anfrage))));
        const QString empfaenger = m.service();
        // The Response is sent 20 ms after the reply carrying the handle, so the client has time
        // to subscribe to that path. The lambda captures this; portal lives in main until app.exec
        // returns. Code 0 means success.
        QTimer::singleShot(20, [this, anfrage, empfaenger, ergebnisse] {
            QDBusMessage signal = QDBusMessage::createTargetedSignal(
                empfaenger, anfrage, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"));
            signal << uint(0) << ergebnisse;
            bus_.send(signal);
        });
    }

    QDBusConnection bus_;
    // Fixed at start from --kde; chooses where shortcuts are bound.
    const bool wieKde_;
    // Sessions keyed by object path; entries leave only through Close.
    QHash<QString, Sitzung> sitzungen_;
    // Path of the session that bound last; empty when none or when it was closed.
    QString letzte_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Both types must be registered before any call is decoded, the list for the a(sa{sv})
    // arguments.
    qDBusRegisterMetaType<Kuerzel>();
    qDBusRegisterMetaType<QList<Kuerzel>>();
    const bool wieKde = app.arguments().contains(QStringLiteral("--kde"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    Portal portal(bus, wieKde);
    // The object is registered before the well-known name is taken, so the name never appears
    // without the path answering. The first failure ends the program with the bus's error.
    if (!bus.isConnected() ||
        !bus.registerVirtualObject(desktop, &portal, QDBusConnection::SubPath) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "falschesportal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    // Printed only after registration, so a test waiting for it can call at once.
    protokoll(QStringLiteral("bereit"));
    return app.exec();
}
