// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/pipebefehlskanal.h"

#include "platform/protokoll.h"
#include "platform/windows/benutzer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>

#include <windows.h>

namespace {

// How long the instance waits for a caller's request line, and its longest.
constexpr int anfragefristMs = 2000;
constexpr qsizetype hoechstAnfrage = 64;

DWORD millisekunden(QDeadlineTimer frist) {
    const qint64 rest = frist.remainingTime();
    return rest < 0 ? INFINITE : DWORD(qMin<qint64>(rest, 0x7fffffff));
}

// One overlapped read or write on the pipe, to its end or the deadline: the
// bytes moved; -1 when the pipe broke, -2 when the deadline passed.
qint64 uebertragen(HANDLE pipe, bool schreiben, char* puffer, DWORD laenge, QDeadlineTimer frist) {
    OVERLAPPED o{};
    o.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!o.hEvent)
        return -1;
    const BOOL sofort = schreiben ? WriteFile(pipe, puffer, laenge, nullptr, &o)
                                  : ReadFile(pipe, puffer, laenge, nullptr, &o);
    qint64 ergebnis = -1;
    if (sofort || GetLastError() == ERROR_IO_PENDING) {
        DWORD bewegt = 0;
        if (WaitForSingleObject(o.hEvent, millisekunden(frist)) != WAIT_OBJECT_0) {
            CancelIo(pipe);
            GetOverlappedResult(pipe, &o, &bewegt, TRUE);
            ergebnis = -2;
        } else if (GetOverlappedResult(pipe, &o, &bewegt, FALSE)) {
            ergebnis = bewegt;
        }
    }
    CloseHandle(o.hEvent);
    return ergebnis;
}

Befehlsaustausch befehlAustauschen(const QString& name, const QByteArray& anfrage,
                                   QDeadlineTimer frist, bool bisZumEnde,
                                   QDeadlineTimer endeFrist) {
    using E = Befehlsaustausch::Ergebnis;
    Befehlsaustausch a;
    const QString pfad = QStringLiteral("\\\\.\\pipe\\") + name;
    // Identification only: a server may learn who calls, not act as the
    // caller.
    const HANDLE pipe = CreateFileW(
        reinterpret_cast<const wchar_t*>(pfad.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
        OPEN_EXISTING, FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
        nullptr);
    // No pipe, or every instance of it busy: the caller tries again like for
    // a server not yet there.
    if (pipe == INVALID_HANDLE_VALUE)
        return a;
    struct Schliessen {
        HANDLE h;
        ~Schliessen() { CloseHandle(h); }
    } schliessen{pipe};

    ULONG server = 0;
    if (!GetNamedPipeServerProcessId(pipe, &server) || !prozessDesBenutzers(server)) {
        qCWarning(tarvoLog, "the command pipe is served by another user: not used");
        a.ergebnis = E::Abgewiesen;
        return a;
    }

    a.ergebnis = E::KeineAntwort;
    QByteArray zeile = anfrage + '\n';
    for (qsizetype gesendet = 0; gesendet < zeile.size();) {
        const qint64 n =
            uebertragen(pipe, true, zeile.data() + gesendet, DWORD(zeile.size() - gesendet), frist);
        if (n == -2)
            return a;
        if (n < 0) {
            a.ergebnis = E::Abgewiesen;
            return a;
        }
        gesendet += n;
    }

    QByteArray gelesen;
    char puffer[256];
    for (;;) {
        const qint64 n = uebertragen(pipe, false, puffer, sizeof puffer, frist);
        if (n == -2)
            return a;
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
    // The instance closes its end when its process has ended.
    while (bisZumEnde && uebertragen(pipe, false, puffer, sizeof puffer, endeFrist) > 0) {
    }
    return a;
}

} // namespace

// One accepted connection: reads the request line, hands it on, answers once.
class PipeBefehlskanal::Verbindung : public Befehlsanfrage {
public:
    Verbindung(PipeBefehlskanal& kanal, QLocalSocket* socket) : kanal_(&kanal), socket_(socket) {
        QObject::connect(socket_, &QLocalSocket::readyRead, socket_, [this] { lesen(); });
        QObject::connect(socket_, &QLocalSocket::disconnected, socket_, [this] {
            if (!gelesen_)
                schliessen();
        });
        frist_ = new QTimer(socket_);
        frist_->setSingleShot(true);
        QObject::connect(frist_, &QTimer::timeout, socket_, [this] {
            if (!gelesen_)
                schliessen();
        });
        frist_->start(anfragefristMs);
    }
    ~Verbindung() override {
        kanal_ = nullptr;
        schliessen();
    }

    bool offen() const override {
        if (!socket_ || socket_->state() != QLocalSocket::ConnectedState)
            return false;
        // A caller that gave up has closed its end: the pipe is broken then.
        return PeekNamedPipe(HANDLE(socket_->socketDescriptor()), nullptr, 0, nullptr, nullptr,
                             nullptr) != 0;
    }

    void antworten(const QByteArray& zeile, bool bisProzessende) override {
        if (!socket_)
            return;
        socket_->write(zeile + '\n');
        socket_->waitForBytesWritten(anfragefristMs);
        if (bisProzessende) {
            // Never closed: Windows closes the pipe when the process ends,
            // and only then does the caller see its end.
            socket_->disconnect();
            socket_->setParent(nullptr);
            socket_ = nullptr;
        }
        schliessen();
    }

    void lesen() {
        if (gelesen_ || !socket_)
            return;
        puffer_.append(socket_->read(hoechstAnfrage + 1 - puffer_.size()));
        const qsizetype ende = puffer_.indexOf('\n');
        if (ende < 0) {
            if (puffer_.size() > hoechstAnfrage)
                schliessen();
            return;
        }
        gelesen_ = true;
        frist_->stop();
        if (kanal_ && kanal_->bearbeiten_)
            kanal_->bearbeiten_(puffer_.left(ende).trimmed(), selbst_.lock());
    }

    void schliessen() {
        if (QLocalSocket* s = std::exchange(socket_, nullptr)) {
            s->disconnect();
            s->abort();
            s->deleteLater();
        }
        if (PipeBefehlskanal* k = std::exchange(kanal_, nullptr))
            k->geschlossen(this);
    }

    std::weak_ptr<Verbindung> selbst_;

private:
    PipeBefehlskanal* kanal_;
    QLocalSocket* socket_;
    QTimer* frist_ = nullptr;
    QByteArray puffer_;
    bool gelesen_ = false;
};

PipeBefehlskanal::PipeBefehlskanal(const QString& name) : name_(name) {}

PipeBefehlskanal::~PipeBefehlskanal() {
    for (const std::shared_ptr<Verbindung>& v : std::vector(verbindungen_))
        v->schliessen();
    delete server_;
}

QString PipeBefehlskanal::standardName() {
    return QStringLiteral("TarvoLinkgenerator-%1-%2").arg(eigeneBenutzerSid()).arg(eigeneSitzung());
}

Befehlsaustausch PipeBefehlskanal::austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                               bool bisZumEnde, QDeadlineTimer endeFrist) {
    return befehlAustauschen(name_, anfrage, frist, bisZumEnde, endeFrist);
}

bool PipeBefehlskanal::lauschen(Bearbeiter bearbeiten) {
    bearbeiten_ = std::move(bearbeiten);
    server_ = new QLocalServer;
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(hoechstVerbindungen);
    if (!server_->listen(name_)) {
        qCWarning(tarvoLog).noquote()
            << "cannot listen for commands at" << name_ << ":" << server_->errorString();
        delete std::exchange(server_, nullptr);
        return false;
    }
    QObject::connect(server_, &QLocalServer::newConnection, server_, [this] { annehmen(); });
    return true;
}

void PipeBefehlskanal::annehmen() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        ULONG klient = 0;
        const bool erlaubt =
            GetNamedPipeClientProcessId(HANDLE(socket->socketDescriptor()), &klient) &&
            prozessDesBenutzers(klient);
        if (!erlaubt || int(verbindungen_.size()) >= hoechstVerbindungen) {
            if (!erlaubt)
                qCWarning(tarvoLog, "command from another user refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto v = std::make_shared<Verbindung>(*this, socket);
        v->selbst_ = v;
        verbindungen_.push_back(v);
        // A line may be there already.
        v->lesen();
    }
}

void PipeBefehlskanal::geschlossen(Verbindung* verbindung) {
    const auto stelle = std::find_if(verbindungen_.begin(), verbindungen_.end(),
                                     [verbindung](const auto& v) { return v.get() == verbindung; });
    if (stelle == verbindungen_.end())
        return;
    // Destroyed after this event: the connection may be in one of its own handlers.
    std::shared_ptr<Verbindung> behalten = *stelle;
    verbindungen_.erase(stelle);
    QTimer::singleShot(0, server_, [behalten] {});
}
