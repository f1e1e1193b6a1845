// SPDX-License-Identifier: GPL-3.0-or-later
/* A Wayland program that copies addresses as clipboard tools do, through the
 * compositor's data-control protocol, and times the watching program's
 * answer: for each of N rounds it copies "www.bench<i>.example.org" and waits
 * until the clipboard holds the program's markup of it, then prints the time
 * from its copy to that moment in microseconds, one line per round. Gives up
 * (status 1) when a round takes more than 10 s.
 *   bench_waylandkunde N */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "wlr-data-control-unstable-v1-client-protocol.h"

// One record per offer the device announces, made in neues_angebot and hung on the offer as its
// user data; auswahl_neu and primaer reach it through the offer and free it together with the
// offer.
struct angebot {
    struct zwlr_data_control_offer_v1* objekt;
    // Set by angebot_form; lesen refuses an offer without it, so a content offered in other types
    // only is never read.
    int utf8; /* offers text/plain;charset=utf-8 */
};

// Only the first seat the registry announces is bound; any later one is ignored.
static struct wl_seat* sitz;
static struct zwlr_data_control_manager_v1* manager;
static struct angebot* auswahl;  /* the clipboard's content */
// Cleared before each round and set by every selection event, including the one our own copy
// causes.
static int neue_auswahl;         /* a selection event came */
// Cleared only by abgesagt, so it turns 0 once another client's copy has replaced ours; together
// with neue_auswahl this lets the main loop skip its own copy and read only what came after it.
static int quelle_lebt;          /* our copy is still the clipboard's content */
static const char* adresse_text; /* what our copy offers */

// Monotonic time in microseconds, so a change of the wall clock cannot distort a round's figure.
static long long jetzt_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static void global(void* d, struct wl_registry* reg, uint32_t name, const char* art, uint32_t v) {
    (void)d;
    (void)v;
    if (strcmp(art, wl_seat_interface.name) == 0 && !sitz)
        sitz = wl_registry_bind(reg, name, &wl_seat_interface, 1);
    else if (strcmp(art, zwlr_data_control_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(reg, name, &zwlr_data_control_manager_v1_interface, 1);
}
// A global that goes away is ignored; the seat and manager are kept as bound.
static void global_weg(void* d, struct wl_registry* r, uint32_t n) {
    (void)d;
    (void)r;
    (void)n;
}
static const struct wl_registry_listener register_hoerer = {global, global_weg};

// Runs once for each MIME type the offer announces; only the exact UTF-8 text type is noted.
static void angebot_form(void* d, struct zwlr_data_control_offer_v1* o, const char* form) {
    (void)o;
    if (strcmp(form, "text/plain;charset=utf-8") == 0)
        ((struct angebot*)d)->utf8 = 1;
}
static const struct zwlr_data_control_offer_v1_listener angebot_hoerer = {angebot_form};

// Every offer gets its record here, whether it later becomes the clipboard or the primary
// selection; calloc leaves utf8 at 0 until a type event sets it.
static void neues_angebot(void* d, struct zwlr_data_control_device_v1* g,
                          struct zwlr_data_control_offer_v1* o) {
    (void)d;
    (void)g;
    struct angebot* a = calloc(1, sizeof *a);
    a->objekt = o;
    zwlr_data_control_offer_v1_add_listener(o, &angebot_hoerer, a);
}
// The previous offer and its record go before the new one is taken. A null offer means an empty
// clipboard: auswahl becomes NULL and lesen returns -1, yet neue_auswahl is still set.
static void auswahl_neu(void* d, struct zwlr_data_control_device_v1* g,
                        struct zwlr_data_control_offer_v1* o) {
    (void)d;
    (void)g;
    if (auswahl) {
        zwlr_data_control_offer_v1_destroy(auswahl->objekt);
        free(auswahl);
    }
    auswahl = o ? zwlr_data_control_offer_v1_get_user_data(o) : NULL;
    neue_auswahl = 1;
}
// Without the device no further selection can be seen, so the run stops with status 1.
static void geraet_beendet(void* d, struct zwlr_data_control_device_v1* g) {
    (void)d;
    (void)g;
    fprintf(stderr, "bench_waylandkunde: the data device ended\n");
    exit(1);
}
// The primary selection is not watched: its offer and record are released at once.
static void primaer(void* d, struct zwlr_data_control_device_v1* g,
                    struct zwlr_data_control_offer_v1* o) {
    (void)d;
    (void)g;
    if (o) {
        free(zwlr_data_control_offer_v1_get_user_data(o));
        zwlr_data_control_offer_v1_destroy(o);
    }
}
static const struct zwlr_data_control_device_v1_listener geraet_hoerer = {
    neues_angebot, auswahl_neu, geraet_beendet, primaer};

// The same bytes go out for either offered type; closing fd is what gives the reader its end of
// file. adresse_text points into main's buffer for the running round.
static void senden(void* d, struct zwlr_data_control_source_v1* q, const char* form, int32_t fd) {
    (void)d;
    (void)q;
    (void)form;
    if (write(fd, adresse_text, strlen(adresse_text)) < 0)
        perror("bench_waylandkunde: write");
    close(fd);
}
// Our copy is no longer the clipboard's content; the source is destroyed here and main learns of
// it through quelle_lebt.
static void abgesagt(void* d, struct zwlr_data_control_source_v1* q) {
    (void)d;
    zwlr_data_control_source_v1_destroy(q);
    quelle_lebt = 0;
}
static const struct zwlr_data_control_source_v1_listener quelle_hoerer = {senden, abgesagt};

/* Reads the current content as UTF-8 text, serving the connection meanwhile
 * (the sender may be ourselves). */
static int lesen(struct wl_display* anzeige, char* puffer, size_t groesse) {
    int roehre[2];
    if (!auswahl || !auswahl->utf8 || pipe2(roehre, O_CLOEXEC) != 0)
        return -1;
    zwlr_data_control_offer_v1_receive(auswahl->objekt, "text/plain;charset=utf-8", roehre[1]);
    // Our copy of the write end must be closed, or read would never see end of file once the
    // sender closes its own.
    close(roehre[1]);
    wl_display_flush(anzeige);
    size_t gelesen = 0;
    for (;;) {
        struct pollfd p[2] = {{roehre[0], POLLIN, 0}, {wl_display_get_fd(anzeige), POLLIN, 0}};
        // libwayland reads new events only into an empty queue, so pending ones are dispatched
        // first; then both the pipe and the connection are polled, and the prepared read is either
        // completed or cancelled.
        while (wl_display_prepare_read(anzeige) != 0)
            wl_display_dispatch_pending(anzeige);
        wl_display_flush(anzeige);
        // A 10 s silence or a poll error ends the reading with whatever arrived; the prepared read
        // has to be cancelled before leaving.
        if (poll(p, 2, 10000) <= 0) {
            wl_display_cancel_read(anzeige);
            break;
        }
        if (p[1].revents)
            wl_display_read_events(anzeige);
        else
            wl_display_cancel_read(anzeige);
        wl_display_dispatch_pending(anzeige);
        if (p[0].revents) {
            // One byte stays free for the terminator; once the buffer is full the count asked for
            // is 0, read returns 0 and the loop ends, so content from 4095 bytes on is cut there.
            ssize_t n = read(roehre[0], puffer + gelesen, groesse - 1 - gelesen);
            if (n <= 0)
                break;
            gelesen += (size_t)n;
        }
    }
    close(roehre[0]);
    // 0 is returned even after a timeout or a cut, and the caller's comparison then decides.
    puffer[gelesen] = '\0';
    return 0;
}

int main(int argc, char** argv) {
    // 50 rounds by default; an argument that is not a number gives 0 rounds.
    const int runden = argc > 1 ? atoi(argv[1]) : 50;
    struct wl_display* anzeige = wl_display_connect(NULL);
    if (!anzeige)
        return 1;
    struct wl_registry* reg = wl_display_get_registry(anzeige);
    wl_registry_add_listener(reg, &register_hoerer, NULL);
    // The round trip makes sure the registry's globals have all been seen before seat and manager
    // are checked.
    wl_display_roundtrip(anzeige);
    if (!sitz || !manager) {
        fprintf(stderr, "bench_waylandkunde: no seat or no zwlr_data_control_manager_v1\n");
        return 1;
    }
    struct zwlr_data_control_device_v1* geraet =
        zwlr_data_control_manager_v1_get_data_device(manager, sitz);
    zwlr_data_control_device_v1_add_listener(geraet, &geraet_hoerer, NULL);
    // Lets the new device's first events, the current clipboard among them, arrive before the
    // first round.
    wl_display_roundtrip(anzeige);

    for (int i = 0; i < runden; ++i) {
        char adresse[64], erwartet[256], inhalt[4096];
        snprintf(adresse, sizeof adresse, "www.bench%d.example.org", i);
        snprintf(erwartet, sizeof erwartet, "<a href=\"http://%s\" target=\"_blank\">http://%s</a>",
                 adresse, adresse);
        adresse_text = adresse;
        struct zwlr_data_control_source_v1* quelle =
            zwlr_data_control_manager_v1_create_data_source(manager);
        zwlr_data_control_source_v1_add_listener(quelle, &quelle_hoerer, NULL);
        zwlr_data_control_source_v1_offer(quelle, "text/plain;charset=utf-8");
        zwlr_data_control_source_v1_offer(quelle, "text/plain");
        // The flags are reset before the flush sends the requests, so no event about this copy can
        // be dispatched ahead of them; the clock starts just before the copy leaves.
        zwlr_data_control_device_v1_set_selection(geraet, quelle);
        quelle_lebt = 1;
        neue_auswahl = 0;
        const long long start = jetzt_us();
        wl_display_flush(anzeige);
        for (;;) {
            if (wl_display_dispatch(anzeige) < 0)
                return 1;
            if (jetzt_us() - start > 10000000) {
                fprintf(stderr, "bench_waylandkunde: no markup for %s within 10 s\n", adresse);
                return 1;
            }
            // Events while our copy still holds the clipboard are our own; waiting goes on until
            // someone else's selection has replaced it.
            if (!neue_auswahl || quelle_lebt)
                continue;
            neue_auswahl = 0;
            // A content that is not the expected markup, such as another program's copy, sends the
            // loop back to wait for the next selection.
            if (lesen(anzeige, inhalt, sizeof inhalt) == 0 && strcmp(inhalt, erwartet) == 0)
                break;
        }
        // The figure includes reading the markup back through the pipe.
        printf("%lld\n", jetzt_us() - start);
        fflush(stdout);
    }
    return 0;
}
