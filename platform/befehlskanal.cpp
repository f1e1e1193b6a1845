// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/befehlskanal.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

QString befehlsSocketPfad(const QString& verzeichnis) {
    if (verzeichnis.isEmpty())
        return QString();
    return verzeichnis + QStringLiteral("/tarvo-linkgenerator.socket");
}

namespace {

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

} // namespace

Befehlsaustausch befehlAustauschen(const QString& pfad, const QByteArray& anfrage,
                                   QDeadlineTimer frist, bool bisZumEnde,
                                   QDeadlineTimer endeFrist) {
    using E = Befehlsaustausch::Ergebnis;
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

    a.ergebnis = E::KeineAntwort;
    const QByteArray zeile = anfrage + '\n';
    qsizetype gesendet = 0;
    while (gesendet < zeile.size()) {
        if (!warten(s.fd(), POLLOUT, frist))
            return a;
        const ssize_t n = ::send(s.fd(), zeile.constData() + gesendet,
                                 size_t(zeile.size() - gesendet), MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
        if (n > 0)
            gesendet += n;
    }

    QByteArray gelesen;
    char puffer[256];
    for (;;) {
        if (!warten(s.fd(), POLLIN, frist))
            return a;
        const ssize_t n = ::recv(s.fd(), puffer, sizeof puffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
        gelesen.append(puffer, n);
        const qsizetype ende = gelesen.indexOf('\n');
        if (ende >= 0) {
            a.ergebnis = E::Beantwortet;
            a.antwort = gelesen.left(ende);
            break;
        }
        if (gelesen.size() > 1024) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
    }

    while (bisZumEnde && warten(s.fd(), POLLIN, endeFrist)) {
        const ssize_t n = ::recv(s.fd(), puffer, sizeof puffer, 0);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
            break;
    }
    return a;
}

bool gleicherBenutzerAmSocket(qintptr socket) {
    ucred gegenueber{};
    socklen_t laenge = sizeof gegenueber;
    if (::getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &gegenueber, &laenge) != 0 ||
        laenge != sizeof gegenueber)
        return false;
    return gegenueber.uid == ::geteuid();
}

void bisProzessendeOffenHalten(qintptr socket) {
    // The copy is never closed: the kernel closes it when the process ends.
    ::fcntl(int(socket), F_DUPFD_CLOEXEC, 0);
}
