// SPDX-License-Identifier: GPL-3.0-or-later
/* Takes the CLIPBOARD selection and never answers a request for its content,
 * as a hung program would. Prints "bereit" once it owns the selection. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>
#include <xcb/xcb.h>

int main(void) {
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, NULL);
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen("CLIPBOARD"), "CLIPBOARD"), NULL);
    if (!atom)
        return 1;
    xcb_set_selection_owner(c, w, atom->atom, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), NULL);
    if (!owner || owner->owner != w)
        return 2;
    printf("bereit\n");
    fflush(stdout);
    /* Requests pile up unread. */
    for (;;)
        pause();
}
