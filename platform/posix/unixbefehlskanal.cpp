// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/unixbefehlskanal.h"

#include "platform/protokoll.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const char* const socketName = "tarvo-linkgenerator.socket";

class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    ~Dateideskriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Waits until the socket is ready for the events or the deadline passes.
bool warten(int fd, short ereignisse, QDeadlineTimer frist) {
    for (;;) {
        pollfd p{fd, ereignisse, 0};
        const qint64 rest = frist.remainingTime();
        const int ergebnis = ::poll(&p, 1, rest < 0 ? -1 : int(qMin<qint64>(rest, 60000)));
        if (ergebnis > 0)
            return true;
        if (ergebnis < 0 && errno != EINTR)
            return false;
        if (ergebnis == 0 && frist.hasExpired())
            return false;
    }
}

Befehlsaustausch befehlAustauschen(const QString& pfad, const QByteArray& anfrage,
                                   QDeadlineTimer frist, bool bisZumEnde,
                                   QDeadlineTimer endeFrist) {
    Befehlsaustausch a;
    const QByteArray name = QFile::encodeName(pfad);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof adresse.sun_path)
        return a;
    std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));

    // Non-blocking: a full backlog answers EAGAIN instead of blocking past the
    // deadline; the caller tries again like for a server not yet there.
    Dateideskriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (s.fd() < 0)
        return a;
    int verbunden;
    do
        verbunden = ::connect(s.fd(), reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse);
    while (verbunden != 0 && errno == EINTR);
    if (verbunden != 0)
        return a;

    const int fd = s.fd();
    return anfrageAustauschen(
        anfrage, frist, bisZumEnde, endeFrist,
        [fd](bool schreiben, char* puffer, qint64 laenge, QDeadlineTimer f) -> qint64 {
            for (;;) {
                if (!warten(fd, schreiben ? POLLOUT : POLLIN, f))
                    return -2;
                const ssize_t n = schreiben ? ::send(fd, puffer, size_t(laenge), MSG_NOSIGNAL)
                                            : ::recv(fd, puffer, size_t(laenge), 0);
                if (n >= 0)
                    return n;
                if (errno != EINTR && errno != EAGAIN)
                    return -1;
            }
        });
}

bool gleicherBenutzerAmSocket(int socket) {
    ucred gegenueber{};
    socklen_t laenge = sizeof gegenueber;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &gegenueber, &laenge) != 0 ||
        laenge != sizeof gegenueber)
        return false;
    return gegenueber.uid == ::geteuid();
}

} // namespace

// One accepted connection: reads the request line, hands it on, answers once.
class UnixBefehlskanal::Verbindung : public Befehlsanfrage {
public:
    Verbindung(UnixBefehlskanal& kanal, int fd) : kanal_(&kanal), fd_(fd) {
        melder_ = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(melder_, &QSocketNotifier::activated, melder_, [this] { lesen(); });
        frist_ = new QTimer;
        frist_->setSingleShot(true);
        QObject::connect(frist_, &QTimer::timeout, frist_, [this] {
            if (!gelesen_)
                schliessen();
        });
        frist_->start(Anfragezeile::fristMs);
    }
    ~Verbindung() override {
        kanal_ = nullptr;
        schliessen();
    }

    bool offen() const override {
        if (fd_ < 0)
            return false;
        // A caller that gave up has closed its end.
        pollfd p{fd_, POLLRDHUP, 0};
        return ::poll(&p, 1, 0) == 0;
    }

    void antworten(const QByteArray& zeile, bool bisProzessende) override {
        if (fd_ < 0)
            return;
        const QByteArray ganz = zeile + '\n';
        // A few bytes into an empty socket buffer: never blocks.
        ssize_t n;
        do
            n = ::send(fd_, ganz.constData(), size_t(ganz.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        while (n < 0 && errno == EINTR);
        // The copy is never closed: the kernel closes it when the process ends.
        if (bisProzessende)
            ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        schliessen();
    }

    void lesen() {
        char puffer[Anfragezeile::hoechstens + 1];
        const ssize_t n = ::recv(fd_, puffer, sizeof puffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (n <= 0) {
            schliessen();
            return;
        }
        switch (zeile_.anhaengen(puffer, n)) {
        case Anfragezeile::Stand::Unvollstaendig:
            return;
        case Anfragezeile::Stand::Zulang:
            schliessen();
            return;
        case Anfragezeile::Stand::Vollstaendig:
            break;
        }
        gelesen_ = true;
        melder_->setEnabled(false);
        frist_->stop();
        if (kanal_ && kanal_->bearbeiten_)
            kanal_->bearbeiten_(zeile_.zeile(), selbst_.lock());
    }

    void schliessen() {
        if (melder_) {
            melder_->setEnabled(false);
            melder_->deleteLater();
            melder_ = nullptr;
        }
        if (frist_) {
            frist_->stop();
            frist_->deleteLater();
            frist_ = nullptr;
        }
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (UnixBefehlskanal* k = std::exchange(kanal_, nullptr))
            k->geschlossen(this);
    }

    std::weak_ptr<Verbindung> selbst_;

private:
    UnixBefehlskanal* kanal_;
    int fd_;
    QSocketNotifier* melder_ = nullptr;
    QTimer* frist_ = nullptr;
    Anfragezeile zeile_;
    bool gelesen_ = false;
};

UnixBefehlskanal::UnixBefehlskanal(std::function<QStringList()> verzeichnisse)
    : verzeichnisse_(std::move(verzeichnisse)) {}

UnixBefehlskanal::~UnixBefehlskanal() {
    // Connections still open close with the channel.
    for (const std::shared_ptr<Verbindung>& v : std::vector(verbindungen_))
        v->schliessen();
    delete lauschMelder_;
    delete wiederAnnehmen_;
    if (lauscher_ >= 0)
        ::close(lauscher_);
    // The socket goes with the instance, unless something else has taken
    // its place meanwhile.
    struct stat st {};
    if (!gebunden_.isEmpty() && ::lstat(gebunden_.constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
        quint64(st.st_dev) == gebundenGeraet_ && quint64(st.st_ino) == gebundenKnoten_)
        ::unlink(gebunden_.constData());
}

std::vector<UnixBefehlskanal::Ort> UnixBefehlskanal::orte() const {
    std::vector<Ort> liste;
    for (const QString& verzeichnis : verzeichnisse_()) {
        Ort ort{verzeichnis + u'/' + QLatin1String(socketName), Platz::Besetzt,
                "something else is there"};
        const QByteArray name = QFile::encodeName(ort.pfad);
        struct stat st {};
        if (size_t(name.size()) >= sizeof sockaddr_un::sun_path)
            ort.grund = "the path is too long for a socket";
        else if (::lstat(name.constData(), &st) != 0)
            ort.platz = errno == ENOENT ? Platz::Frei : Platz::Besetzt;
        else if (S_ISSOCK(st.st_mode))
            ort.platz = Platz::Socket;
        liste.push_back(ort);
    }
    return liste;
}

bool UnixBefehlskanal::erreichbar() {
    const std::vector<Ort> liste = orte();
    return std::any_of(liste.begin(), liste.end(),
                       [](const Ort& ort) { return ort.platz != Platz::Besetzt; });
}

Befehlsaustausch UnixBefehlskanal::austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                               bool bisZumEnde, QDeadlineTimer endeFrist) {
    // Every socket in the folders, in their order: one a killed instance left
    // behind in the first may stand before the live one in the second.
    bool platzDa = false;
    for (const Ort& ort : orte()) {
        platzDa = platzDa || ort.platz != Platz::Besetzt;
        if (ort.platz != Platz::Socket)
            continue;
        const Befehlsaustausch a =
            befehlAustauschen(ort.pfad, anfrage, frist, bisZumEnde, endeFrist);
        if (a.ergebnis != Befehlsaustausch::Ergebnis::NiemandDa)
            return a;
    }
    Befehlsaustausch a;
    a.ergebnis =
        platzDa ? Befehlsaustausch::Ergebnis::NiemandDa : Befehlsaustausch::Ergebnis::KeinOrt;
    return a;
}

bool UnixBefehlskanal::lauschen(Bearbeiter bearbeiten) {
    bearbeiten_ = std::move(bearbeiten);
    QString pfad;
    QStringList besetzt; // each taken place with its reason
    for (const Ort& ort : orte()) {
        if (ort.platz != Platz::Besetzt) {
            pfad = ort.pfad;
            break;
        }
        besetzt.append(ort.pfad + QStringLiteral(" (") + QLatin1String(ort.grund) + u')');
    }
    if (pfad.isEmpty()) {
        if (besetzt.isEmpty())
            qCWarning(tarvoSocketLog,
                      "no safe place for the command socket without a private folder: "
                      "commands from the command line are off");
        else
            qCWarning(tarvoSocketLog).noquote()
                << "no safe place for the command socket:" << besetzt.join(QStringLiteral(", "))
                << "- commands from the command line are off";
        return false;
    }
    if (!besetzt.isEmpty())
        qCWarning(tarvoSocketLog).noquote() << "the command socket is at" << pfad << "instead of"
                                            << besetzt.join(QStringLiteral(", "));
    const QByteArray name = QFile::encodeName(pfad);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));

    // A socket left by a killed instance is replaced; only the instance that
    // holds the lock gets here. Anything else at that place stays.
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(name.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::chmod(name.constData(), 0600) != 0 || ::listen(fd, 64) != 0) {
        qCWarning(tarvoSocketLog) << "cannot listen for commands at" << pfad << ":"
                                  << std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    lauscher_ = fd;
    struct stat gebunden {};
    if (::lstat(name.constData(), &gebunden) == 0) {
        gebunden_ = name;
        gebundenGeraet_ = quint64(gebunden.st_dev);
        gebundenKnoten_ = quint64(gebunden.st_ino);
    }
    lauschMelder_ = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(lauschMelder_, &QSocketNotifier::activated, lauschMelder_,
                     [this] { annehmen(); });
    // After running out of descriptors (or any other failure of accept()),
    // accepting is tried again a little later rather than at once and again
    // and again.
    wiederAnnehmen_ = new QTimer;
    wiederAnnehmen_->setSingleShot(true);
    wiederAnnehmen_->setInterval(100);
    QObject::connect(wiederAnnehmen_, &QTimer::timeout, wiederAnnehmen_, [this] {
        lauschMelder_->setEnabled(true);
        annehmen();
    });
    return true;
}

void UnixBefehlskanal::annehmen() {
    while (int(verbindungen_.size()) < hoechstVerbindungen) {
        const int fd = ::accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int fehler = errno;
            // None waiting.
            if (fehler == EAGAIN || fehler == EWOULDBLOCK)
                return;
            // That one is gone or was interrupted; the next may come.
            if (fehler == EINTR || fehler == ECONNABORTED || fehler == EPROTO)
                continue;
            // Out of descriptors or memory, or anything else: the socket stays
            // and is tried again later. Said once until a connection is taken.
            if (!std::exchange(knapp_, true))
                qCWarning(tarvoSocketLog)
                    << "cannot take a command connection now:" << std::strerror(fehler);
            lauschMelder_->setEnabled(false);
            wiederAnnehmen_->start();
            return;
        }
        knapp_ = false;
        // The directory keeps others out already; this holds should its
        // permissions ever be wider.
        if (!gleicherBenutzerAmSocket(fd)) {
            qCWarning(tarvoSocketLog, "command from another user refused");
            ::close(fd);
            continue;
        }
        auto v = std::make_shared<Verbindung>(*this, fd);
        v->selbst_ = v;
        verbindungen_.push_back(v);
    }
    // At the bound: the rest wait in the kernel's queue until one closes.
    lauschMelder_->setEnabled(false);
}

void UnixBefehlskanal::geschlossen(Verbindung* verbindung) {
    const auto stelle = std::find_if(verbindungen_.begin(), verbindungen_.end(),
                                     [verbindung](const auto& v) { return v.get() == verbindung; });
    if (stelle == verbindungen_.end())
        return;
    // Destroyed after this event: the connection may be in one of its own handlers.
    std::shared_ptr<Verbindung> behalten = *stelle;
    verbindungen_.erase(stelle);
    QTimer::singleShot(0, lauschMelder_, [behalten] {});
    if (lauschMelder_ && !wiederAnnehmen_->isActive())
        lauschMelder_->setEnabled(true);
}
