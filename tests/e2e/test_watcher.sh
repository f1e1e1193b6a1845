#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Watching the clipboard: addresses copied by other programs are converted,
# the program's own output never again, other copies (no address, an image,
# 5 MB of text) change nothing and leave the program responsive.
# shellcheck source-path=SCRIPTDIR source=harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

e2e_start_x

e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr
e2e_start_app
e2e_clip_put 'www.example.org'
e2e_wait_clip "$(e2e_markup http://www.example.org)"

# Another Qt program sees the markup as a new copy (the ownership is newer
# than its own), three times in a row.
QT_QPA_PLATFORM=xcb "$E2E_ABLAGEKUNDE" 3 >"$E2E_TMP/kunde.txt"
e2e_assert_eq "$(wc -l <"$E2E_TMP/kunde.txt")" 3 "rounds another Qt program saw"

e2e_clip_put 'kein Link'
e2e_wait_clip 'kein Link'
printf 'P6\n1 1\n255\n\377\0\0' | convert ppm:- png:"$E2E_TMP/bild.png"
e2e_clip_put_file "$E2E_TMP/bild.png" image/png
e2e_wait_for e2e_clip_offers image/png
head -c 5000000 /dev/zero | tr '\0' x >"$E2E_TMP/gross.txt"
e2e_clip_put_file "$E2E_TMP/gross.txt" UTF8_STRING
# The image's owner has gone once text is offered again.
e2e_wait_for e2e_clip_offers UTF8_STRING
# Still responsive: the next address is converted at once.
e2e_clip_put 'www.example.com'
e2e_wait_clip "$(e2e_markup http://www.example.com)"
e2e_stop_app
# Neither the text, the image, the big copy nor the program's own markup
# reached the history.
e2e_assert_setting history0 www.example.com
e2e_assert_setting history1 www.bench2.example.org
e2e_assert_setting history2 www.bench1.example.org
e2e_assert_setting history3 www.bench0.example.org
e2e_assert_setting history4 www.example.org
e2e_assert_setting watchClipboard Wahr

# With link recognition off every text is an address, the markup too: it is
# still taken only once.
e2e_preset allowWatchClipboard=Wahr watchClipboard=Wahr iLinkerkennung=Falsch
e2e_start_app
e2e_clip_put 'hallo'
e2e_wait_clip "$(e2e_markup hallo)"
e2e_stop_app
e2e_assert_setting history0 hallo
e2e_assert_setting history1 ''

# Watching switched off in the menu: copies stay as they are.
e2e_preset allowWatchClipboard=Wahr watchClipboard=Falsch
e2e_start_app
e2e_clip_set 'www.example.net'
e2e_key alt+a
e2e_wait_clip "$(e2e_markup http://www.example.net)"
e2e_stop_app
e2e_assert_setting watchClipboard Falsch

e2e_pass
