// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/beendigungssignale.h"

#include "platform/protokoll.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Shared by the handler, constructor, destructor and lesen; -1 in both ends means no handler was
// installed, which the destructor checks.
int rohr[2] = {-1, -1}; // read end, write end
constexpr int signale[] = {SIGTERM, SIGHUP, SIGINT};

void signalBehandeln(int nummer) {
    // Async-signal-safe only: one byte into a non-blocking pipe. A full pipe
    // drops it; one waiting byte is enough.
    const int gesichert = errno;
    // The signal number fits in one byte, and lesen widens it back with int(), so SIGTERM 15
    // arrives as 15.
    const char byte = char(nummer);
    [[maybe_unused]] const ssize_t n = ::write(rohr[1], &byte, 1);
    errno = gesichert;
}

} // namespace

Beendigungssignale::Beendigungssignale(QObject* parent) : QObject(parent) {
    // Non-blocking, so the handler never stalls and lesen's loop ends on EAGAIN once the pipe is
    // drained.
    if (::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(tarvoLog)
            << "no pipe for the signals that end a session: they end the program at once";
        rohr[0] = rohr[1] = -1;
        return;
    }
    melder_ = new QSocketNotifier(rohr[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Beendigungssignale::lesen);
    struct sigaction aktion {};
    aktion.sa_handler = signalBehandeln;
    sigemptyset(&aktion.sa_mask);
    // SA_RESTART lets calls interrupted by the handler resume instead of failing with EINTR.
    aktion.sa_flags = SA_RESTART;
    for (int nummer : signale)
        ::sigaction(nummer, &aktion, nullptr);
}

Beendigungssignale::~Beendigungssignale() {
    if (rohr[0] < 0)
        return;
    // The default action comes back before the pipe closes, so no handler writes to a closed or
    // reused descriptor.
    struct sigaction aktion {};
    aktion.sa_handler = SIG_DFL;
    sigemptyset(&aktion.sa_mask);
    for (int nummer : signale)
        ::sigaction(nummer, &aktion, nullptr);
    delete melder_;
    ::close(rohr[0]);
    ::close(rohr[1]);
    rohr[0] = rohr[1] = -1;
}

void Beendigungssignale::lesen() {
    char bytes[16];
    ssize_t n;
    // Each byte read becomes one empfangen emission, so two queued signals emit twice.
    while ((n = ::read(rohr[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            emit empfangen(int(bytes[i]));
    }
}
