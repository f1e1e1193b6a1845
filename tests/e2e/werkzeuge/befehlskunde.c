// SPDX-License-Identifier: GPL-3.0-or-later
/* A caller of the program's command socket at a path of the test's choosing,
 * for callers the program itself cannot play (another user, a burst):
 *   befehlskunde SOCKET WORD
 * sends one request line and prints what came back: "antwort WORD" (status
 * 0), "abgewiesen" when the connection ended without an answer (status 3),
 * "keine-antwort" after 5 s (status 4), or "verbindung ERROR" when it could
 * not connect (status 2).
 *   befehlskunde SOCKET --ansturm COUNT SECONDS
 * opens up to COUNT connections at once, as fast as the socket takes them,
 * sends nothing, holds all of them until SECONDS have passed and closes them;
 * prints "verbunden N" with the number it got. A full queue is tried again
 * until the time is up; any other refusal ends the attempts. */
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

static struct sockaddr_un adresse;

static double jetzt(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int ansturm(long anzahl, double sekunden) {
    /* As many descriptors as the burst needs. */
    struct rlimit grenze;
    if (getrlimit(RLIMIT_NOFILE, &grenze) == 0 && grenze.rlim_cur < (rlim_t)anzahl + 16) {
        grenze.rlim_cur = grenze.rlim_max;
        setrlimit(RLIMIT_NOFILE, &grenze);
    }
    int* offen = calloc((size_t)anzahl, sizeof *offen);
    if (!offen)
        return 1;
    long verbunden = 0;
    const double ende = jetzt() + sekunden;
    int fehler = 0;
    while (verbunden < anzahl && jetzt() < ende) {
        int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) {
            fehler = errno;
            break;
        }
        if (connect(s, (struct sockaddr*)&adresse, sizeof adresse) == 0) {
            offen[verbunden++] = s;
            continue;
        }
        fehler = errno;
        close(s);
        if (fehler != EAGAIN)
            break;
        usleep(2000); /* the queue is full: a little later */
    }
    printf("verbunden %ld\n", verbunden);
    if (verbunden < anzahl && fehler != 0 && fehler != EAGAIN)
        fprintf(stderr, "befehlskunde: %s\n", strerror(fehler));
    fflush(stdout);
    const double rest = ende - jetzt();
    if (rest > 0)
        usleep((useconds_t)(rest * 1e6));
    for (long i = 0; i < verbunden; ++i)
        close(offen[i]);
    free(offen);
    return 0;
}

int main(int argc, char** argv) {
    const int burst = argc == 5 && strcmp(argv[2], "--ansturm") == 0;
    if ((argc != 3 && !burst) || strlen(argv[1]) >= sizeof adresse.sun_path) {
        fprintf(stderr, "usage: befehlskunde SOCKET WORD | SOCKET --ansturm COUNT SECONDS\n");
        return 1;
    }
    memset(&adresse, 0, sizeof adresse);
    adresse.sun_family = AF_UNIX;
    strcpy(adresse.sun_path, argv[1]);
    if (burst)
        return ansturm(atol(argv[3]), atof(argv[4]));

    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0 || connect(s, (struct sockaddr*)&adresse, sizeof adresse) != 0) {
        printf("verbindung %s\n", strerror(errno));
        return 2;
    }
    char zeile[256];
    snprintf(zeile, sizeof zeile, "%s\n", argv[2]);
    if (send(s, zeile, strlen(zeile), MSG_NOSIGNAL) < 0) {
        printf("abgewiesen\n");
        return 3;
    }
    size_t gelesen = 0;
    for (;;) {
        struct pollfd p = {s, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) {
            printf("keine-antwort\n");
            return 4;
        }
        ssize_t n = recv(s, zeile + gelesen, sizeof zeile - 1 - gelesen, 0);
        if (n <= 0) {
            printf("abgewiesen\n");
            return 3;
        }
        gelesen += (size_t)n;
        zeile[gelesen] = 0;
        char* ende = strchr(zeile, '\n');
        if (ende) {
            *ende = 0;
            printf("antwort %s\n", zeile);
            return 0;
        }
        if (gelesen >= sizeof zeile - 1) {
            printf("abgewiesen\n");
            return 3;
        }
    }
}
