// SPDX-License-Identifier: GPL-3.0-or-later
/* A Wayland display with a seat and nothing more: no data-control protocol,
 * as GNOME's compositor (mutter) has none. A program in the test finds
 * WAYLAND_DISPLAY set and a compositor that answers, while its windows and
 * its clipboard live on an X server, as on XWayland. The socket's name is the
 * argument (in XDG_RUNTIME_DIR). Prints "bereit" once it listens and
 * "Client" for every client that connects, one line each. */
#include <stdio.h>
#include <wayland-server.h>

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

static void neuer_client(struct wl_listener* hoerer, void* client) {
    (void)hoerer;
    (void)client;
    printf("Client\n");
    fflush(stdout);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: kahlerkompositor SOCKET-NAME\n");
        return 2;
    }
    struct wl_display* anzeige = wl_display_create();
    if (!anzeige || wl_display_add_socket(anzeige, argv[1]) != 0) {
        fprintf(stderr, "kahlerkompositor: cannot listen on %s\n", argv[1]);
        return 1;
    }
    wl_global_create(anzeige, &wl_seat_interface, 1, NULL, sitz_binden);
    struct wl_listener hoerer = {.notify = neuer_client};
    wl_display_add_client_created_listener(anzeige, &hoerer);
    printf("bereit\n");
    fflush(stdout);
    wl_display_run(anzeige);
    return 0;
}
