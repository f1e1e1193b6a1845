// SPDX-License-Identifier: GPL-3.0-or-later
/* A Wayland program's window: a plain toplevel of xdg-shell, titled
 * "Wayland-Fenster", that a compositor activates when it maps it, as it does
 * for a browser window. Prints "aktiv" when the compositor activates it and
 * "inaktiv" when it takes that away (one line each, on stdout), so that a
 * test knows that a Wayland window, not an X11 one, has the focus. Ends on
 * SIGTERM or when the compositor goes. */
#define _GNU_SOURCE
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

enum { breite = 240, hoehe = 120 };

static struct wl_compositor* kompositor;
static struct wl_shm* shm;
static struct xdg_wm_base* wm;
static struct wl_surface* flaeche;
static struct wl_buffer* puffer;
static int aktiv = -1;
static int gezeigt;

static void global(void* daten, struct wl_registry* reg, uint32_t name, const char* art,
                   uint32_t version) {
    (void)daten;
    (void)version;
    if (strcmp(art, wl_compositor_interface.name) == 0)
        kompositor = wl_registry_bind(reg, name, &wl_compositor_interface, 1);
    else if (strcmp(art, wl_shm_interface.name) == 0)
        shm = wl_registry_bind(reg, name, &wl_shm_interface, 1);
    else if (strcmp(art, xdg_wm_base_interface.name) == 0)
        wm = wl_registry_bind(reg, name, &xdg_wm_base_interface, 1);
}

static void global_weg(void* daten, struct wl_registry* reg, uint32_t name) {
    (void)daten;
    (void)reg;
    (void)name;
}

static const struct wl_registry_listener register_hoerer = {global, global_weg};

static void ping(void* daten, struct xdg_wm_base* basis, uint32_t serial) {
    (void)daten;
    xdg_wm_base_pong(basis, serial);
}

static const struct xdg_wm_base_listener wm_hoerer = {ping};

/* A white buffer in shared memory, the one content the window ever shows. */
static struct wl_buffer* weisser_puffer(void) {
    const int schritt = breite * 4, groesse = schritt * hoehe;
    int fd = memfd_create("waylandfenster", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, groesse) != 0)
        exit(1);
    void* bild = mmap(NULL, groesse, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (bild == MAP_FAILED)
        exit(1);
    memset(bild, 0xff, groesse);
    munmap(bild, groesse);
    struct wl_shm_pool* becken = wl_shm_create_pool(shm, fd, groesse);
    struct wl_buffer* b =
        wl_shm_pool_create_buffer(becken, 0, breite, hoehe, schritt, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(becken);
    close(fd);
    return b;
}

static void flaeche_konfiguriert(void* daten, struct xdg_surface* xflaeche, uint32_t serial) {
    (void)daten;
    xdg_surface_ack_configure(xflaeche, serial);
    if (!gezeigt) {
        gezeigt = 1;
        wl_surface_attach(flaeche, puffer, 0, 0);
        wl_surface_damage(flaeche, 0, 0, breite, hoehe);
    }
    wl_surface_commit(flaeche);
}

static const struct xdg_surface_listener flaeche_hoerer = {flaeche_konfiguriert};

static void fenster_konfiguriert(void* daten, struct xdg_toplevel* fenster, int32_t b, int32_t h,
                                 struct wl_array* zustaende) {
    (void)daten;
    (void)fenster;
    (void)b;
    (void)h;
    int jetzt = 0;
    const uint32_t* zustand;
    wl_array_for_each(zustand, zustaende) {
        if (*zustand == XDG_TOPLEVEL_STATE_ACTIVATED)
            jetzt = 1;
    }
    if (jetzt != aktiv) {
        aktiv = jetzt;
        printf("%s\n", aktiv ? "aktiv" : "inaktiv");
        fflush(stdout);
    }
}

static void fenster_zu(void* daten, struct xdg_toplevel* fenster) {
    (void)daten;
    (void)fenster;
    exit(0);
}

/* Named fields: later versions of xdg-shell add events this window does not
 * ask for (it binds version 1). */
static const struct xdg_toplevel_listener fenster_hoerer = {.configure = fenster_konfiguriert,
                                                            .close = fenster_zu};

int main(void) {
    struct wl_display* anzeige = wl_display_connect(NULL);
    if (!anzeige) {
        fprintf(stderr, "waylandfenster: no Wayland display\n");
        return 1;
    }
    struct wl_registry* reg = wl_display_get_registry(anzeige);
    wl_registry_add_listener(reg, &register_hoerer, NULL);
    wl_display_roundtrip(anzeige);
    if (!kompositor || !shm || !wm) {
        fprintf(stderr,
                "waylandfenster: the compositor lacks wl_compositor, wl_shm or xdg_wm_base\n");
        return 1;
    }
    xdg_wm_base_add_listener(wm, &wm_hoerer, NULL);
    puffer = weisser_puffer();
    flaeche = wl_compositor_create_surface(kompositor);
    struct xdg_surface* xflaeche = xdg_wm_base_get_xdg_surface(wm, flaeche);
    xdg_surface_add_listener(xflaeche, &flaeche_hoerer, NULL);
    struct xdg_toplevel* fenster = xdg_surface_get_toplevel(xflaeche);
    xdg_toplevel_add_listener(fenster, &fenster_hoerer, NULL);
    xdg_toplevel_set_title(fenster, "Wayland-Fenster");
    xdg_toplevel_set_app_id(fenster, "waylandfenster");
    wl_surface_commit(flaeche);
    while (wl_display_dispatch(anzeige) != -1) {
    }
    return 0;
}
