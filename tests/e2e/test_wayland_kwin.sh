#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard of KDE Plasma's KWin (5.27, headless) through its
# data-control protocol, with KDE's shortcut portal: the cases of
# wayland_ablage.sh.
# shellcheck source-path=SCRIPTDIR source=kompositor.sh
source "$(dirname "${BASH_SOURCE[0]}")/kompositor.sh"
# shellcheck source-path=SCRIPTDIR source=wayland_ablage.sh
source "$(dirname "${BASH_SOURCE[0]}")/wayland_ablage.sh"

e2e_start_kwin --portal
wayland_ablage_pruefen
e2e_pass
