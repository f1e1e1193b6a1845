// SPDX-License-Identifier: GPL-3.0-or-later
/* A clipboard owner that offers its text in the forms it is given and in no
 * other, as programs do that Qt's clipboard does not understand:
 *
 *   formbesitzer [--stueckweise N] [--endlos] [--geht] FORM DATEI [FORM DATEI...]
 *
 * takes the CLIPBOARD selection and offers each FORM (an atom name such as
 * text/plain;charset=utf-8 or COMPOUND_TEXT) with the bytes of its DATEI, and
 * TARGETS, the list of them.
 *   --stueckweise N  every text goes in pieces of N bytes (INCR), as owners
 *                    hand over large texts
 *   --endlos         in pieces that never end (with --stueckweise)
 *   --geht           answers the list of forms, and ends on the first request
 *                    for a text without answering it, as a program that quits
 * Prints "bereit" once it owns the selection, and "fertig" each time a text
 * has gone over whole. Ends when another client takes the selection. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

#define HOECHSTENS 8

static xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

static char* dateiLesen(const char* pfad, uint32_t* laenge) {
    FILE* f = fopen(pfad, "rb");
    if (!f)
        return NULL;
    char* daten = NULL;
    size_t groesse = 0, gelesen;
    char puffer[65536];
    while ((gelesen = fread(puffer, 1, sizeof puffer, f)) > 0) {
        daten = realloc(daten, groesse + gelesen + 1);
        memcpy(daten + groesse, puffer, gelesen);
        groesse += gelesen;
    }
    fclose(f);
    if (!daten)
        daten = calloc(1, 1);
    *laenge = (uint32_t)groesse;
    return daten;
}

/* One transfer in pieces, to one requestor. */
struct Stuecke {
    xcb_window_t fenster;
    xcb_atom_t eigenschaft;
    xcb_atom_t form;
    const char* daten;
    uint32_t laenge;
    uint32_t gesendet;
    int fertig; /* the empty last piece is out */
};

int main(int argc, char* argv[]) {
    uint32_t stueck = 0;
    int endlos = 0, geht = 0, i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; ++i) {
        if (strcmp(argv[i], "--stueckweise") == 0 && i + 1 < argc)
            stueck = (uint32_t)atoi(argv[++i]);
        else if (strcmp(argv[i], "--endlos") == 0)
            endlos = 1;
        else if (strcmp(argv[i], "--geht") == 0)
            geht = 1;
        else
            return 2;
    }
    const int anzahl = (argc - i) / 2;
    if (anzahl < 1 || anzahl > HOECHSTENS || (argc - i) % 2 != 0)
        return 2;

    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_atom_t formen[HOECHSTENS];
    char* daten[HOECHSTENS];
    uint32_t laengen[HOECHSTENS];
    for (int k = 0; k < anzahl; ++k) {
        formen[k] = atom(c, argv[i + 2 * k]);
        daten[k] = dateiLesen(argv[i + 2 * k + 1], &laengen[k]);
        if (!daten[k])
            return 2;
    }
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD"), targets = atom(c, "TARGETS"),
                     incr = atom(c, "INCR");

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, NULL);
    xcb_set_selection_owner(c, w, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* besitzer =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), NULL);
    if (!besitzer || besitzer->owner != w)
        return 1;
    free(besitzer);
    printf("bereit\n");
    fflush(stdout);

    struct Stuecke s;
    memset(&s, 0, sizeof s);
    xcb_generic_event_t* e;
    while ((e = xcb_wait_for_event(c))) {
        const uint8_t art = e->response_type & 0x7f;
        if (art == XCB_SELECTION_CLEAR) {
            free(e);
            break;
        }
        if (art == XCB_SELECTION_REQUEST) {
            xcb_selection_request_event_t* r = (xcb_selection_request_event_t*)e;
            xcb_selection_notify_event_t antwort;
            memset(&antwort, 0, sizeof antwort);
            antwort.response_type = XCB_SELECTION_NOTIFY;
            antwort.time = r->time;
            antwort.requestor = r->requestor;
            antwort.selection = r->selection;
            antwort.target = r->target;
            antwort.property = r->property ? r->property : r->target;
            int k = 0;
            while (k < anzahl && formen[k] != r->target)
                ++k;
            if (r->target == targets) {
                xcb_atom_t liste[HOECHSTENS + 1];
                liste[0] = targets;
                memcpy(liste + 1, formen, (size_t)anzahl * sizeof(xcb_atom_t));
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, antwort.property,
                                    XCB_ATOM_ATOM, 32, (uint32_t)anzahl + 1, liste);
            } else if (k == anzahl) {
                antwort.property = XCB_NONE;
            } else if (geht) {
                return 0;
            } else if (stueck > 0) {
                /* Announced by the size, sent as the requestor deletes. */
                const uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, r->requestor, XCB_CW_EVENT_MASK, &maske);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, antwort.property, incr,
                                    32, 1, &laengen[k]);
                s = (struct Stuecke){
                    r->requestor, antwort.property, formen[k], daten[k], laengen[k], 0, 0};
            } else {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, antwort.property,
                                    formen[k], 8, laengen[k], daten[k]);
                printf("fertig\n");
                fflush(stdout);
            }
            xcb_send_event(c, 0, r->requestor, 0, (const char*)&antwort);
        } else if (art == XCB_PROPERTY_NOTIFY) {
            xcb_property_notify_event_t* p = (xcb_property_notify_event_t*)e;
            if (s.fenster && p->window == s.fenster && p->atom == s.eigenschaft &&
                p->state == XCB_PROPERTY_DELETE) {
                if (s.fertig) {
                    const uint32_t keine = 0;
                    xcb_change_window_attributes(c, s.fenster, XCB_CW_EVENT_MASK, &keine);
                    memset(&s, 0, sizeof s);
                    printf("fertig\n");
                    fflush(stdout);
                } else {
                    if (endlos && s.gesendet >= s.laenge)
                        s.gesendet = 0;
                    uint32_t n = s.laenge - s.gesendet;
                    if (n > stueck)
                        n = stueck;
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.fenster, s.eigenschaft, s.form,
                                        8, n, s.daten + s.gesendet);
                    s.gesendet += n;
                    s.fertig = n == 0;
                }
            }
        }
        /* Errors (a requestor that went away) are events too, and ignored. */
        free(e);
        xcb_flush(c);
    }
    return 0;
}
