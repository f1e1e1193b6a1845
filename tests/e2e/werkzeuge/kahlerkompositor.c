// SPDX-License-Identifier: GPL-3.0-or-later
/* A Wayland display with a seat and nothing more: no data-control protocol,
 * as GNOME's compositor (mutter) has none. A program in the test finds
 * WAYLAND_DISPLAY set and a compositor that answers, while its windows and
 * its clipboard live on an X server, as on XWayland.
 *
 * With --ext it offers the clipboard through ext_data_control_v1, the
 * successor of wlroots' data-control protocol that no compositor of Debian 12
 * has yet: one seat's clipboard, set by clients through their sources and
 * told to every data device. The test plays a Wayland program through the
 * standard input, one command a line:
 *   kopiere TEXT   the clipboard holds TEXT (as text/plain;charset=utf-8 and
 *                  text/plain), from a program other than the clients
 *   lies           prints "inhalt TEXT" with what the clipboard holds as
 *                  text/plain;charset=utf-8 (asked of the client that set it),
 *                  or "leer"
 *
 *   kahlerkompositor [--ext] SOCKET-NAME     (in XDG_RUNTIME_DIR)
 * Prints "bereit" once it listens and "Client" for every client that
 * connects, one line each. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-server.h>

#include "ext-data-control-v1-server-protocol.h"

static void zeile(const char* text) {
    printf("%s\n", text);
    fflush(stdout);
}

/* ---- the seat ---------------------------------------------------------- */

static void geraet_holen(struct wl_client* client, struct wl_resource* sitz, uint32_t id,
                         const struct wl_interface* art) {
    /* Never used by the program; made so that the protocol stays whole. */
    wl_resource_create(client, art, 1, id);
    (void)sitz;
}
static void zeiger(struct wl_client* c, struct wl_resource* r, uint32_t id) {
    geraet_holen(c, r, id, &wl_pointer_interface);
}
static void tastatur(struct wl_client* c, struct wl_resource* r, uint32_t id) {
    geraet_holen(c, r, id, &wl_keyboard_interface);
}
static void beruehrung(struct wl_client* c, struct wl_resource* r, uint32_t id) {
    geraet_holen(c, r, id, &wl_touch_interface);
}
static const struct wl_seat_interface sitz_anfragen = {
    .get_pointer = zeiger, .get_keyboard = tastatur, .get_touch = beruehrung};

static void sitz_binden(struct wl_client* client, void* daten, uint32_t version, uint32_t id) {
    (void)daten;
    struct wl_resource* sitz = wl_resource_create(client, &wl_seat_interface, (int)version, id);
    wl_resource_set_implementation(sitz, &sitz_anfragen, NULL, NULL);
    wl_seat_send_capabilities(sitz, 0);
}

/* ---- the clipboard ----------------------------------------------------- */

struct quelle {
    struct wl_resource* objekt;
    char** formen;
    int anzahl;
};

static struct wl_event_loop* schleife;
static struct wl_list geraete; /* the data devices' resources */
static struct quelle* auswahl; /* a client's source, or NULL */
static char* eigener_text;     /* or the test's text, or NULL: empty */
static unsigned generation;    /* counts the changes; an offer knows its own */

static const char* eigene_formen[] = {"text/plain;charset=utf-8", "text/plain"};

static void angebot_empfangen(struct wl_client* client, struct wl_resource* angebot,
                              const char* form, int32_t fd) {
    (void)client;
    unsigned* von = wl_resource_get_user_data(angebot);
    if (*von == generation && auswahl) {
        ext_data_control_source_v1_send_send(auswahl->objekt, form, fd);
    } else if (*von == generation && eigener_text) {
        if (write(fd, eigener_text, strlen(eigener_text)) < 0)
            perror("kahlerkompositor: write");
    }
    close(fd);
}
static void angebot_weg(struct wl_client* client, struct wl_resource* angebot) {
    (void)client;
    wl_resource_destroy(angebot);
}
static void angebot_zerstoert(struct wl_resource* angebot) {
    free(wl_resource_get_user_data(angebot));
}
static const struct ext_data_control_offer_v1_interface angebot_anfragen = {
    .receive = angebot_empfangen, .destroy = angebot_weg};

/* Tells one device what the clipboard holds now. */
static void auswahl_melden(struct wl_resource* geraet) {
    const char** formen = NULL;
    int anzahl = 0;
    if (auswahl) {
        formen = (const char**)auswahl->formen;
        anzahl = auswahl->anzahl;
    } else if (eigener_text) {
        formen = eigene_formen;
        anzahl = 2;
    } else {
        ext_data_control_device_v1_send_selection(geraet, NULL);
        return;
    }
    struct wl_resource* angebot =
        wl_resource_create(wl_resource_get_client(geraet), &ext_data_control_offer_v1_interface,
                           wl_resource_get_version(geraet), 0);
    unsigned* von = malloc(sizeof *von);
    *von = generation;
    wl_resource_set_implementation(angebot, &angebot_anfragen, von, angebot_zerstoert);
    ext_data_control_device_v1_send_data_offer(geraet, angebot);
    for (int i = 0; i < anzahl; ++i)
        ext_data_control_offer_v1_send_offer(angebot, formen[i]);
    ext_data_control_device_v1_send_selection(geraet, angebot);
}

static void allen_melden(void) {
    ++generation;
    struct wl_resource* geraet;
    wl_resource_for_each(geraet, &geraete) auswahl_melden(geraet);
}

/* A new content: the client source that held it before is told it lost it. */
static void auswahl_setzen(struct quelle* neu, char* text) {
    if (auswahl && auswahl != neu)
        ext_data_control_source_v1_send_cancelled(auswahl->objekt);
    auswahl = neu;
    free(eigener_text);
    eigener_text = text;
    allen_melden();
}

static void quelle_anbieten(struct wl_client* client, struct wl_resource* objekt,
                            const char* form) {
    (void)client;
    struct quelle* q = wl_resource_get_user_data(objekt);
    q->formen = realloc(q->formen, sizeof(char*) * (size_t)(q->anzahl + 1));
    q->formen[q->anzahl++] = strdup(form);
}
static void quelle_weg(struct wl_client* client, struct wl_resource* objekt) {
    (void)client;
    wl_resource_destroy(objekt);
}
static void quelle_zerstoert(struct wl_resource* objekt) {
    struct quelle* q = wl_resource_get_user_data(objekt);
    if (auswahl == q) {
        auswahl = NULL;
        allen_melden();
    }
    for (int i = 0; i < q->anzahl; ++i)
        free(q->formen[i]);
    free(q->formen);
    free(q);
}
static const struct ext_data_control_source_v1_interface quelle_anfragen = {
    .offer = quelle_anbieten, .destroy = quelle_weg};

static void geraet_setzen(struct wl_client* client, struct wl_resource* geraet,
                          struct wl_resource* quelle) {
    (void)client;
    (void)geraet;
    auswahl_setzen(quelle ? wl_resource_get_user_data(quelle) : NULL, NULL);
}
static void geraet_primaer(struct wl_client* client, struct wl_resource* geraet,
                           struct wl_resource* quelle) {
    (void)client;
    (void)geraet;
    (void)quelle; /* no primary selection here */
}
static void geraet_weg(struct wl_client* client, struct wl_resource* geraet) {
    (void)client;
    wl_resource_destroy(geraet);
}
static void geraet_zerstoert(struct wl_resource* geraet) {
    wl_list_remove(wl_resource_get_link(geraet));
}
static const struct ext_data_control_device_v1_interface geraet_anfragen = {
    .set_selection = geraet_setzen, .destroy = geraet_weg, .set_primary_selection = geraet_primaer};

static void manager_quelle(struct wl_client* client, struct wl_resource* manager, uint32_t id) {
    struct wl_resource* objekt = wl_resource_create(client, &ext_data_control_source_v1_interface,
                                                    wl_resource_get_version(manager), id);
    wl_resource_set_implementation(objekt, &quelle_anfragen, calloc(1, sizeof(struct quelle)),
                                   quelle_zerstoert);
    ((struct quelle*)wl_resource_get_user_data(objekt))->objekt = objekt;
}
static void manager_geraet(struct wl_client* client, struct wl_resource* manager, uint32_t id,
                           struct wl_resource* sitz) {
    (void)sitz;
    struct wl_resource* geraet = wl_resource_create(client, &ext_data_control_device_v1_interface,
                                                    wl_resource_get_version(manager), id);
    wl_resource_set_implementation(geraet, &geraet_anfragen, NULL, geraet_zerstoert);
    wl_list_insert(&geraete, wl_resource_get_link(geraet));
    auswahl_melden(geraet);
}
static void manager_weg(struct wl_client* client, struct wl_resource* manager) {
    (void)client;
    wl_resource_destroy(manager);
}
static const struct ext_data_control_manager_v1_interface manager_anfragen = {
    .create_data_source = manager_quelle,
    .get_data_device = manager_geraet,
    .destroy = manager_weg};

static void manager_binden(struct wl_client* client, void* daten, uint32_t version, uint32_t id) {
    (void)daten;
    struct wl_resource* manager =
        wl_resource_create(client, &ext_data_control_manager_v1_interface, (int)version, id);
    wl_resource_set_implementation(manager, &manager_anfragen, NULL, NULL);
    zeile("ext_data_control_manager_v1 gebunden");
}

/* ---- the test's commands ----------------------------------------------- */

struct lesung {
    int fd;
    struct wl_event_source* quelle;
    char* text;
    size_t laenge;
};

static int lesung_daten(int fd, uint32_t maske, void* daten) {
    (void)maske;
    struct lesung* l = daten;
    char puffer[4096];
    const ssize_t n = read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EAGAIN)
        return 0;
    if (n > 0) {
        l->text = realloc(l->text, l->laenge + (size_t)n + 1);
        memcpy(l->text + l->laenge, puffer, (size_t)n);
        l->laenge += (size_t)n;
        return 0;
    }
    printf("inhalt %.*s\n", (int)l->laenge, l->text ? l->text : "");
    fflush(stdout);
    wl_event_source_remove(l->quelle);
    close(fd);
    free(l->text);
    free(l);
    return 0;
}

static void lesen(void) {
    if (eigener_text) {
        printf("inhalt %s\n", eigener_text);
        fflush(stdout);
        return;
    }
    if (!auswahl) {
        zeile("leer");
        return;
    }
    int roehre[2];
    if (pipe2(roehre, O_CLOEXEC | O_NONBLOCK) != 0)
        exit(1);
    ext_data_control_source_v1_send_send(auswahl->objekt, "text/plain;charset=utf-8", roehre[1]);
    close(roehre[1]);
    struct lesung* l = calloc(1, sizeof *l);
    l->fd = roehre[0];
    l->quelle = wl_event_loop_add_fd(schleife, roehre[0], WL_EVENT_READABLE, lesung_daten, l);
}

static char eingabe[65536];
static size_t eingabe_laenge;

static int befehle(int fd, uint32_t maske, void* daten) {
    (void)maske;
    struct wl_display* anzeige = daten;
    const ssize_t n = read(fd, eingabe + eingabe_laenge, sizeof eingabe - 1 - eingabe_laenge);
    if (n <= 0) {
        wl_display_terminate(anzeige); /* the test has gone */
        return 0;
    }
    eingabe_laenge += (size_t)n;
    char* ende;
    while ((ende = memchr(eingabe, '\n', eingabe_laenge))) {
        *ende = '\0';
        if (strncmp(eingabe, "kopiere ", 8) == 0)
            auswahl_setzen(NULL, strdup(eingabe + 8));
        else if (strcmp(eingabe, "lies") == 0)
            lesen();
        const size_t verbraucht = (size_t)(ende + 1 - eingabe);
        memmove(eingabe, ende + 1, eingabe_laenge - verbraucht);
        eingabe_laenge -= verbraucht;
    }
    return 0;
}

static void neuer_client(struct wl_listener* hoerer, void* client) {
    (void)hoerer;
    (void)client;
    zeile("Client");
}

int main(int argc, char** argv) {
    const int ext = argc == 3 && strcmp(argv[1], "--ext") == 0;
    if (argc != 2 + ext) {
        fprintf(stderr, "usage: kahlerkompositor [--ext] SOCKET-NAME\n");
        return 2;
    }
    struct wl_display* anzeige = wl_display_create();
    if (!anzeige || wl_display_add_socket(anzeige, argv[1 + ext]) != 0) {
        fprintf(stderr, "kahlerkompositor: cannot listen on %s\n", argv[1 + ext]);
        return 1;
    }
    schleife = wl_display_get_event_loop(anzeige);
    wl_list_init(&geraete);
    wl_global_create(anzeige, &wl_seat_interface, 1, NULL, sitz_binden);
    if (ext) {
        wl_global_create(anzeige, &ext_data_control_manager_v1_interface, 1, NULL, manager_binden);
        wl_event_loop_add_fd(schleife, 0, WL_EVENT_READABLE, befehle, anzeige);
    }
    struct wl_listener hoerer = {.notify = neuer_client};
    wl_display_add_client_created_listener(anzeige, &hoerer);
    zeile("bereit");
    wl_display_run(anzeige);
    return 0;
}
