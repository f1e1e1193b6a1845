// SPDX-License-Identifier: GPL-3.0-or-later
/* A caller of the program's command socket at a path of the test's choosing,
 * for callers the program itself cannot play (another user): sends one
 * request line and prints what came back.
 *   befehlskunde SOCKET WORD
 * Prints "antwort WORD" (status 0), "abgewiesen" when the connection ended
 * without an answer (status 3), "keine-antwort" after 5 s (status 4), or
 * "verbindung ERROR" when it could not connect (status 2). */
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3 || strlen(argv[1]) >= sizeof(((struct sockaddr_un*)0)->sun_path)) {
        fprintf(stderr, "usage: befehlskunde SOCKET WORD\n");
        return 1;
    }
    struct sockaddr_un adresse;
    memset(&adresse, 0, sizeof adresse);
    adresse.sun_family = AF_UNIX;
    strcpy(adresse.sun_path, argv[1]);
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
