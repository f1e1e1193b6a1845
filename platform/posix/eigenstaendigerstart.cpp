// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/eigenstaendigerstart.h"

#include "platform/posix/dateisicherheit.h"
#include "platform/protokoll.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether standard error is worth keeping for a process that outlives the
// call: the journal's stream (systemd names it in JOURNAL_STREAM as
// "device:inode"), or a file that is appended to.
bool fehlerausgabeBehalten() {
    struct stat info {};
    if (::fstat(STDERR_FILENO, &info) != 0)
        return false;
    if (S_ISREG(info.st_mode)) {
        const int schalter = ::fcntl(STDERR_FILENO, F_GETFL);
        return schalter >= 0 && (schalter & O_APPEND) != 0;
    }
    if (!S_ISSOCK(info.st_mode))
        return false;
    const QList<QByteArray> journal = qgetenv("JOURNAL_STREAM").split(':');
    bool geraetOk = false;
    bool knotenOk = false;
    return journal.size() == 2 && journal[0].toULongLong(&geraetOk) == info.st_dev && geraetOk &&
           journal[1].toULongLong(&knotenOk) == info.st_ino && knotenOk;
}

// Closes every descriptor from 3 on but the ones in behalten (sorted); only
// calls that are safe between fork and exec.
void andereSchliessen(const int* behalten, int anzahl, int hoechst) {
    int ab = 3;
    for (int i = 0; i <= anzahl; ++i) {
        const int bis = i < anzahl ? behalten[i] - 1 : hoechst;
        if (bis >= ab && ::close_range(unsigned(ab), unsigned(bis), 0) != 0) {
            for (int fd = ab; fd <= bis; ++fd)
                ::close(fd);
        }
        if (i < anzahl)
            ab = std::max(ab, behalten[i] + 1);
    }
}

} // namespace

void standardDeskriptorenBelegen() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // Opens the lowest free number, which is this one.
        const int leer = ::open("/dev/null", O_RDWR);
        if (leer >= 0 && leer != fd)
            ::close(leer);
    }
}

bool eigenstaendigStarten(const QStringList& argumente, int weiterreichen) {
    // Everything the new process needs is made before fork: after it, only
    // calls that are safe in the child of a process with threads.
    std::vector<QByteArray> texte;
    for (const QString& argument : argumente)
        texte.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& text : texte)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    if (texte.empty())
        return false;
    const bool fehlerBehalten = fehlerausgabeBehalten();
    rlimit grenze{};
    int hoechst = 65535;
    if (::getrlimit(RLIMIT_NOFILE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY)
        hoechst = int(std::min<rlim_t>(grenze.rlim_cur, 1 << 20)) - 1;
    sigset_t keineSperre;
    ::sigemptyset(&keineSperre);

    // Tells the caller why exec failed; closed by a successful exec.
    int rueckmeldung[2];
    if (::pipe2(rueckmeldung, O_CLOEXEC) != 0) {
        qCWarning(tarvoSocketLog).noquote() << "cannot start the program:" << systemGrund(errno);
        return false;
    }
    int behalten[2] = {weiterreichen, rueckmeldung[1]};
    std::sort(behalten, behalten + 2);
    const int* behaltenAb = weiterreichen < 0 ? behalten + 1 : behalten;
    const int behaltenAnzahl = weiterreichen < 0 ? 1 : 2;

    const pid_t mitte = ::fork();
    if (mitte == 0) {
        ::close(rueckmeldung[0]);
        // The middle process leads the new session and ends at once: the
        // program runs as its child, which the system adopts.
        if (::setsid() < 0)
            ::_exit(1);
        const pid_t programm = ::fork();
        if (programm != 0)
            ::_exit(programm < 0 ? 1 : 0);
        ::sigprocmask(SIG_SETMASK, &keineSperre, nullptr);
        const int leer = ::open("/dev/null", O_RDWR);
        if (leer >= 0) {
            ::dup2(leer, STDIN_FILENO);
            ::dup2(leer, STDOUT_FILENO);
            if (!fehlerBehalten)
                ::dup2(leer, STDERR_FILENO);
            if (leer > STDERR_FILENO)
                ::close(leer);
        }
        if (weiterreichen >= 0)
            ::fcntl(weiterreichen, F_SETFD, 0);
        andereSchliessen(behaltenAb, behaltenAnzahl, hoechst);
        ::execv("/proc/self/exe", argv.data());
        const int fehler = errno;
        [[maybe_unused]] const ssize_t n = ::write(rueckmeldung[1], &fehler, sizeof fehler);
        ::_exit(127);
    }
    const int forkFehler = errno;
    ::close(rueckmeldung[1]);
    if (mitte < 0) {
        qCWarning(tarvoSocketLog).noquote()
            << "cannot start the program:" << systemGrund(forkFehler);
        ::close(rueckmeldung[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(mitte, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe ends empty when exec succeeded; otherwise it holds its error.
    int fehler = 0;
    ssize_t gelesen;
    do
        gelesen = ::read(rueckmeldung[0], &fehler, sizeof fehler);
    while (gelesen < 0 && errno == EINTR);
    ::close(rueckmeldung[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        qCWarning(tarvoSocketLog, "cannot start the program: no new process");
        return false;
    }
    if (gelesen == sizeof fehler) {
        qCWarning(tarvoSocketLog).noquote() << "cannot start the program:" << systemGrund(fehler);
        return false;
    }
    return true;
}
