// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/pipebefehlskanal.h"

#include "platform/protokoll.h"
#include "platform/windows/benutzer.h"

#include <QTimer>
#include <QWinEventNotifier>

#include <algorithm>

#include <sddl.h>

namespace {

// A negative remaining time (a deadline that never passes) becomes INFINITE. Anything else is
// capped at 0x7fffffff, so it stays below INFINITE; 3,000,000,000 ms becomes 2,147,483,647.
DWORD millisekunden(QDeadlineTimer frist) {
    const qint64 rest = frist.remainingTime();
    return rest < 0 ? INFINITE : DWORD(qMin<qint64>(rest, 0x7fffffff));
}

// One overlapped read or write on the pipe, to its end or the deadline: the
// bytes moved; -1 when the pipe broke, -2 when the deadline passed.
qint64 uebertragen(HANDLE pipe, bool schreiben, char* puffer, DWORD laenge, QDeadlineTimer frist) {
    // A manual-reset event of the call's own, not yet signalled.
    OVERLAPPED o{};
    o.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!o.hEvent)
        return -1;
    const BOOL sofort = schreiben ? WriteFile(pipe, puffer, laenge, nullptr, &o)
                                  : ReadFile(pipe, puffer, laenge, nullptr, &o);
    qint64 ergebnis = -1;
    // Immediate completion and a pending operation both finish through the event; any other error
    // leaves -1.
    if (sofort || GetLastError() == ERROR_IO_PENDING) {
        DWORD bewegt = 0;
        if (WaitForSingleObject(o.hEvent, millisekunden(frist)) != WAIT_OBJECT_0) {
            // The cancelled operation is waited for (bWait TRUE) before returning, because it
            // could otherwise still write into o and puffer after they are gone. A timeout gives
            // -2 even if some bytes had moved.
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

// Whether the process at the other end of a pipe runs as this user.
bool gegenueberIstBenutzer(HANDLE pipe, bool server) {
    // An unknown process, or process id 0, counts as another user's.
    ULONG prozess = 0;
    const BOOL bekannt = server ? GetNamedPipeServerProcessId(pipe, &prozess)
                                : GetNamedPipeClientProcessId(pipe, &prozess);
    return bekannt && prozess != 0 && prozessDesBenutzers(prozess);
}

Befehlsaustausch befehlAustauschen(const QString& name, const QByteArray& anfrage,
                                   QDeadlineTimer frist, bool bisZumEnde,
                                   QDeadlineTimer endeFrist) {
    using E = Befehlsaustausch::Ergebnis;
    // Returned as it is when no pipe could be opened.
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
    // Closes the pipe on every return below, including after the exchange.
    struct Schliessen {
        HANDLE h;
        ~Schliessen() { CloseHandle(h); }
    } schliessen{pipe};

    // server is true: the check is on the process serving the pipe, so a pipe of this name made by
    // another user gets no request at all.
    if (!gegenueberIstBenutzer(pipe, true)) {
        qCWarning(tarvoWindowsLog, "the command pipe is served by another user: not used");
        a.ergebnis = E::Abgewiesen;
        return a;
    }

    // anfrageAustauschen runs the exchange itself; the lambda only moves bytes, with uebertragen's
    // results of -1 and -2.
    return anfrageAustauschen(
        anfrage, frist, bisZumEnde, endeFrist,
        [pipe](bool schreiben, char* puffer, qint64 laenge, QDeadlineTimer f) {
            return uebertragen(pipe, schreiben, puffer, DWORD(laenge), f);
        });
}

} // namespace

// One accepted connection: reads the request line, hands it on, answers once.
class PipeBefehlskanal::Verbindung : public Befehlsanfrage {
public:
    // Starts at once: the notifier reports each finished read on the GUI thread, and the timer
    // closes the connection unless a full line has arrived within Anfragezeile::fristMs.
    Verbindung(PipeBefehlskanal& kanal, HANDLE pipe) : kanal_(&kanal), pipe_(pipe) {
        lesen_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        melder_ = new QWinEventNotifier(lesen_.hEvent);
        // The notifier and the timer are the context objects of their own connections, so these
        // lambdas end with them when schliessen deletes them.
        QObject::connect(melder_, &QWinEventNotifier::activated, melder_, [this] { gelesen(); });
        frist_ = new QTimer;
        frist_->setSingleShot(true);
        QObject::connect(frist_, &QTimer::timeout, frist_, [this] {
            if (!zeileDa_)
                schliessen();
        });
        frist_->start(Anfragezeile::fristMs);
        weiterlesen();
    }
    ~Verbindung() override {
        // Cleared first, so that the final schliessen does not report to a channel that has
        // already dropped this connection or is being destroyed.
        kanal_ = nullptr;
        schliessen();
        if (lesen_.hEvent)
            CloseHandle(lesen_.hEvent);
    }

    bool offen() const override {
        // A caller that gave up has closed its end: the pipe is broken then.
        return pipe_ != INVALID_HANDLE_VALUE &&
               PeekNamedPipe(pipe_, nullptr, 0, nullptr, nullptr, nullptr) != 0;
    }

    // The write waits for at most Anfragezeile::fristMs.
    void antworten(const QByteArray& zeile, bool bisProzessende) override {
        if (pipe_ == INVALID_HANDLE_VALUE)
            return;
        QByteArray ganz = zeile + '\n';
        // A few bytes into an empty pipe buffer: done at once.
        uebertragen(pipe_, true, ganz.data(), DWORD(ganz.size()),
                    QDeadlineTimer(Anfragezeile::fristMs));
        // Never closed: Windows closes the pipe when the process ends, and
        // only then does the caller see its end.
        if (bisProzessende)
            pipe_ = INVALID_HANDLE_VALUE;
        // With bisProzessende, pipe_ is already invalid here, so schliessen leaves the handle
        // open.
        schliessen();
    }

    // Can be called more than once, because each part is cleared as it is released. The notifier
    // and the timer go first so no callback follows, and a pending read is cancelled and waited
    // for, since it writes into the members lesen_ and puffer_. The channel is told last.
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
        if (pipe_ != INVALID_HANDLE_VALUE) {
            if (leseAusstehend_) {
                CancelIoEx(pipe_, &lesen_);
                DWORD n = 0;
                GetOverlappedResult(pipe_, &lesen_, &n, TRUE);
                leseAusstehend_ = false;
            }
            // Closing, not disconnecting: the caller still reads the answer.
            CloseHandle(pipe_);
            pipe_ = INVALID_HANDLE_VALUE;
        }
        // The exchange tells the channel at most once.
        if (PipeBefehlskanal* k = std::exchange(kanal_, nullptr))
            k->geschlossen(this);
    }

    // Set by the channel right after make_shared, so that gelesen can hand the handler an owning
    // pointer to this connection.
    std::weak_ptr<Verbindung> selbst_;

private:
    void weiterlesen() {
        // The event resets manually, so it is cleared before each read.
        ResetEvent(lesen_.hEvent);
        const DWORD rest = DWORD(sizeof puffer_);
        if (ReadFile(pipe_, puffer_, rest, nullptr, &lesen_) ||
            GetLastError() == ERROR_IO_PENDING) {
            leseAusstehend_ = true;
            return;
        }
        // A read that cannot even start ends the connection.
        schliessen();
    }

    void gelesen() {
        // Guards against a notification that arrives after schliessen, or when no read is pending.
        if (!leseAusstehend_ || pipe_ == INVALID_HANDLE_VALUE)
            return;
        leseAusstehend_ = false;
        DWORD n = 0;
        // Zero bytes or an error: the caller closed its end or the pipe broke.
        if (!GetOverlappedResult(pipe_, &lesen_, &n, FALSE) || n == 0) {
            schliessen();
            return;
        }
        // Each chunk is added to the line: an incomplete one leads to the next read, and one that
        // is too long drops the connection without an answer.
        switch (anfrage_.anhaengen(puffer_, qsizetype(n))) {
        case Anfragezeile::Stand::Unvollstaendig:
            weiterlesen();
            return;
        case Anfragezeile::Stand::Zulang:
            schliessen();
            return;
        case Anfragezeile::Stand::Vollstaendig:
            break;
        }
        // The timer and the notifier stop here: nothing more is read, and the connection stays
        // open until antworten or schliessen.
        zeileDa_ = true;
        frist_->stop();
        melder_->setEnabled(false);
        if (kanal_ && kanal_->bearbeiten_)
            kanal_->bearbeiten_(anfrage_.zeile(), selbst_.lock());
    }

    PipeBefehlskanal* kanal_;
    HANDLE pipe_;
    OVERLAPPED lesen_{};
    bool leseAusstehend_ = false;
    // Room for hoechstens + 1 bytes, one more than a line may hold.
    char puffer_[Anfragezeile::hoechstens + 1];
    QWinEventNotifier* melder_ = nullptr;
    QTimer* frist_ = nullptr;
    Anfragezeile anfrage_;
    bool zeileDa_ = false;
};

PipeBefehlskanal::PipeBefehlskanal(const QString& name) : name_(name) {}

PipeBefehlskanal::~PipeBefehlskanal() {
    // Iterates over a copy, since each schliessen calls geschlossen, which erases from
    // verbindungen_.
    for (const std::shared_ptr<Verbindung>& v : std::vector(verbindungen_))
        v->schliessen();
    delete melder_;
    if (angeboten_ != INVALID_HANDLE_VALUE) {
        // The pending ConnectNamedPipe is cancelled and waited for, since it writes into the
        // member warten_.
        CancelIoEx(angeboten_, &warten_);
        DWORD n = 0;
        GetOverlappedResult(angeboten_, &warten_, &n, TRUE);
        CloseHandle(angeboten_);
    }
    if (warten_.hEvent)
        CloseHandle(warten_.hEvent);
}

QString PipeBefehlskanal::standardName() {
    // Each user and logon session gets its own pipe name, such as TarvoLinkgenerator-<SID>-1 in
    // session 1.
    return QStringLiteral("TarvoLinkgenerator-%1-%2").arg(eigeneBenutzerSid()).arg(eigeneSitzung());
}

Befehlsaustausch PipeBefehlskanal::austauschen(const QByteArray& anfrage, QDeadlineTimer frist,
                                               bool bisZumEnde, QDeadlineTimer endeFrist) {
    return befehlAustauschen(name_, anfrage, frist, bisZumEnde, endeFrist);
}

bool PipeBefehlskanal::lauschen(Bearbeiter bearbeiten) {
    bearbeiten_ = std::move(bearbeiten);
    // One event serves every pipe instance offered in turn; the notifier calls verbunden each time
    // it is signalled.
    warten_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!warten_.hEvent || !instanzAnbieten())
        return false;
    melder_ = new QWinEventNotifier(warten_.hEvent);
    QObject::connect(melder_, &QWinEventNotifier::activated, melder_, [this] { verbunden(); });
    return true;
}

bool PipeBefehlskanal::instanzAnbieten() {
    // Open to this user alone.
    const QString sddl = QStringLiteral("D:P(A;;GA;;;%1)").arg(eigeneBenutzerSid());
    PSECURITY_DESCRIPTOR beschreibung = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            reinterpret_cast<const wchar_t*>(sddl.utf16()), SDDL_REVISION_1, &beschreibung,
            nullptr)) {
        qCWarning(tarvoWindowsLog)
            << "cannot describe the command pipe's access, error" << GetLastError();
        return false;
    }
    SECURITY_ATTRIBUTES zugriff{sizeof(SECURITY_ATTRIBUTES), beschreibung, FALSE};
    const QString pfad = QStringLiteral("\\\\.\\pipe\\") + name_;
    // FILE_FLAG_FIRST_PIPE_INSTANCE is set only for the first instance and fails when the name
    // already exists, so a name held by another process makes lauschen fail. Later instances,
    // offered after each connection, join the existing pipe. PIPE_REJECT_REMOTE_CLIENTS refuses
    // callers from other machines.
    angeboten_ = CreateNamedPipeW(
        reinterpret_cast<const wchar_t*>(pfad.utf16()),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (erste_ ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, 512, 512, 0, &zugriff);
    // Taken before LocalFree, which may change the last error.
    const DWORD fehler = GetLastError();
    LocalFree(beschreibung);
    if (angeboten_ == INVALID_HANDLE_VALUE) {
        qCWarning(tarvoWindowsLog).noquote()
            << "cannot listen for commands at" << pfad << ", error" << fehler
            << (erste_ && fehler == ERROR_ACCESS_DENIED ? "(another program has its name)" : "");
        return false;
    }
    // Cleared only after success, so a first attempt that failed is retried with the flag.
    erste_ = false;
    // Event and flag belong to the instance now waiting, since the event is shared with the
    // instances before it.
    ResetEvent(warten_.hEvent);
    schonVerbunden_ = false;
    if (ConnectNamedPipe(angeboten_, &warten_))
        return true;
    const DWORD wie = GetLastError();
    switch (wie) {
    case ERROR_IO_PENDING:
        return true;
    case ERROR_PIPE_CONNECTED:
    case ERROR_NO_DATA:
        // A caller connected since the instance was made (and may have gone
        // again): nothing waits, and the event does not tell of it by
        // itself.
        schonVerbunden_ = wie == ERROR_PIPE_CONNECTED;
        SetEvent(warten_.hEvent);
        return true;
    default:
        qCWarning(tarvoWindowsLog) << "cannot wait for commands, error" << wie;
        CloseHandle(angeboten_);
        angeboten_ = INVALID_HANDLE_VALUE;
        return false;
    }
}

void PipeBefehlskanal::verbunden() {
    // Takes the connected instance before instanzAnbieten replaces angeboten_; a notification with
    // no instance offered does nothing.
    const HANDLE pipe = std::exchange(angeboten_, INVALID_HANDLE_VALUE);
    if (pipe == INVALID_HANDLE_VALUE)
        return;
    DWORD n = 0;
    // schonVerbunden_ is read before instanzAnbieten resets it for the next instance.
    const bool angekommen = schonVerbunden_ || GetOverlappedResult(pipe, &warten_, &n, FALSE);
    // The next caller gets an instance of its own.
    if (!instanzAnbieten())
        melder_->setEnabled(false);
    // The directory of pipes lets this user alone in; this holds should it
    // ever be wider.
    if (!angekommen || !gegenueberIstBenutzer(pipe, false) ||
        int(verbindungen_.size()) >= hoechstVerbindungen) {
        if (angekommen && !gegenueberIstBenutzer(pipe, false))
            qCWarning(tarvoWindowsLog, "command from another user refused");
        CloseHandle(pipe);
        return;
    }
    // The constructor already starts reading, but gelesen runs only from the event loop, so
    // selbst_ is set before any handler can need it.
    auto v = std::make_shared<Verbindung>(*this, pipe);
    v->selbst_ = v;
    verbindungen_.push_back(v);
}

// Called from a connection's schliessen, at most once per connection.
void PipeBefehlskanal::geschlossen(Verbindung* verbindung) {
    const auto stelle = std::find_if(verbindungen_.begin(), verbindungen_.end(),
                                     [verbindung](const auto& v) { return v.get() == verbindung; });
    if (stelle == verbindungen_.end())
        return;
    // Destroyed after this event: the connection may be in one of its own handlers.
    std::shared_ptr<Verbindung> behalten = *stelle;
    verbindungen_.erase(stelle);
    // The lambda holds the last owner; the connection is destroyed when the zero-time timer has
    // fired and the lambda is released, after the current handler has returned.
    QTimer::singleShot(0, [behalten] {});
}
