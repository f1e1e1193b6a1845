// SPDX-License-Identifier: GPL-3.0-or-later
/* A clipboard manager as many desktops run one: whenever another program
 * takes the CLIPBOARD selection, it reads the content as UTF8_STRING and takes
 * the selection back at once, offering that text alone, so every other format
 * the owner had offered is gone. It takes it at the time of the change it
 * answers, so that a newer owner in the meantime keeps the selection, as the
 * X server rules. Each text it has taken back is printed as one line, its line
 * breaks as "\n". Prints "bereit" to stderr once it watches. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

static xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

int main(void) {
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return 1;
    free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), NULL));

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t w = xcb_generate_id(c);
    uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &maske);
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD"), utf8 = atom(c, "UTF8_STRING"),
                     targets = atom(c, "TARGETS"), ablage = atom(c, "VERWALTER_ABLAGE");
    xcb_xfixes_select_selection_input(c, w, clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    xcb_flush(c);
    fprintf(stderr, "bereit\n");

    char* text = NULL;
    uint32_t laenge = 0;
    xcb_timestamp_t zeit = XCB_CURRENT_TIME; /* of the change being answered */
    xcb_generic_event_t* e;
    while ((e = xcb_wait_for_event(c))) {
        const uint8_t art = e->response_type & 0x7f;
        if (art == xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
            xcb_xfixes_selection_notify_event_t* n = (xcb_xfixes_selection_notify_event_t*)e;
            if (n->owner != w && n->owner != XCB_NONE) {
                zeit = n->selection_timestamp;
                xcb_convert_selection(c, w, clipboard, utf8, ablage, zeit);
            }
        } else if (art == XCB_SELECTION_NOTIFY) {
            xcb_selection_notify_event_t* n = (xcb_selection_notify_event_t*)e;
            xcb_get_property_reply_t* p =
                n->property == XCB_NONE
                    ? NULL
                    : xcb_get_property_reply(
                          c, xcb_get_property(c, 1, w, ablage, XCB_ATOM_ANY, 0, 1 << 24), NULL);
            if (p && p->type == utf8) {
                free(text);
                laenge = (uint32_t)xcb_get_property_value_length(p);
                text = malloc(laenge + 1);
                memcpy(text, xcb_get_property_value(p), laenge);
                text[laenge] = 0;
                xcb_set_selection_owner(c, w, clipboard, zeit);
                xcb_get_selection_owner_reply_t* besitzer =
                    xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), NULL);
                if (besitzer && besitzer->owner == w) {
                    for (uint32_t i = 0; i < laenge; ++i)
                        fputs(text[i] == '\n' ? "\\n" : (char[]){text[i], 0}, stdout);
                    fputc('\n', stdout);
                    fflush(stdout);
                }
                free(besitzer);
            }
            free(p);
        } else if (art == XCB_SELECTION_REQUEST) {
            xcb_selection_request_event_t* r = (xcb_selection_request_event_t*)e;
            xcb_selection_notify_event_t antwort;
            memset(&antwort, 0, sizeof antwort);
            antwort.response_type = XCB_SELECTION_NOTIFY;
            antwort.time = r->time;
            antwort.requestor = r->requestor;
            antwort.selection = r->selection;
            antwort.target = r->target;
            antwort.property = r->property ? r->property : r->target;
            if (r->target == targets) {
                const xcb_atom_t angebot[] = {targets, utf8};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, antwort.property,
                                    XCB_ATOM_ATOM, 32, 2, angebot);
            } else if (r->target == utf8 && text) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, antwort.property, utf8,
                                    8, laenge, text);
            } else {
                antwort.property = XCB_NONE;
            }
            xcb_send_event(c, 0, r->requestor, 0, (const char*)&antwort);
        }
        free(e);
        xcb_flush(c);
    }
    return 0;
}
