#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard of sway (1.7, wlroots, headless) through its data-control
# protocol: the cases of wayland_ablage.sh. sway refuses root, so under root
# the test runs as nobody.
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"
e2e_als_benutzer "$@"
# shellcheck source-path=SCRIPTDIR source=wayland_ablage.sh
source "$(dirname "${BASH_SOURCE[0]}")/wayland_ablage.sh"

e2e_start_sway
wayland_ablage_pruefen
e2e_pass
