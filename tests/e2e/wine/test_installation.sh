#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine: a silent install for the user alone (no
# administrator), a start from its Start-menu entry, and the uninstaller,
# which ends the running program first (its exit save runs), removes the
# program, its entry and its uninstall record, and keeps the user's settings;
# asked to (/EINSTELLUNGEN), it deletes them too.
# shellcheck source-path=SCRIPTDIR source=../harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"

installer=${TARVO_INSTALLER:-$E2E_REPO/build-windows/tarvo-linkgenerator-2.1-windows-x64-installer.exe}
[ -f "$installer" ] || e2e_fail "no installer at $installer (build the target pakete)"
e2e_start_x
nutzer="$WINEPREFIX/drive_c/users/$(id -un)"
ordner="$nutzer/AppData/Local/Programs/Tarvo Linkgenerator"
startmenue='AppData\Roaming\Microsoft\Windows\Start Menu\Programs\Tarvo Linkgenerator.lnk'
eintrag="$nutzer/${startmenue//\\//}"
deinstallation='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvoLinkgenerator'
da() { [ -e "$1" ] && echo da || echo weg; }
registriert() { _e2e_wine reg query "$deinstallation" >/dev/null 2>&1 && echo da || echo weg; }
weg() { [ ! -e "$1" ]; }

_e2e_wine "$installer" /S </dev/null >/dev/null 2>&1
e2e_assert_eq "$(da "$ordner/tarvo-linkgenerator.exe") $(da "$ordner/plugins/platforms/qwindows.dll")" \
    "da da" "the program and its plugin"
e2e_assert_eq "$(da "$eintrag") $(registriert)" "da da" "Start-menu entry and uninstall record"

# Started as the Start menu starts it: the shell opens the entry.
_e2e_wine start "C:\\users\\$(id -un)\\$startmenue" </dev/null >>"$E2E_TMP/app.log" 2>&1
programm() { E2E_WID=$(xdotool search --onlyvisible --name "^${E2E_TITLE//./\\.}\$" 2>/dev/null | head -n 1); [ -n "$E2E_WID" ]; }
e2e_wait_for programm
_E2E_APP_PID=$(xdotool getwindowpid "$E2E_WID")
e2e_activate
e2e_type 'www.example.org'
e2e_wait_clip '<a href="http://www.example.org" target="_blank">http://www.example.org</a>'

# Uninstalled while it runs. The uninstaller copies itself away and works
# from there, so its end is awaited by what it removes.
_e2e_wine "$ordner/Deinstallieren.exe" /S </dev/null >/dev/null 2>&1
e2e_wait_for --timeout 30 weg "$ordner"
e2e_wait_app_exit
e2e_assert_eq "$(da "$eintrag") $(registriert)" "weg weg" "Start-menu entry and uninstall record"
e2e_assert_setting abgestuerzt ''
e2e_assert_setting ersterStart Falsch

# Installed again and uninstalled asking for the settings to go.
_e2e_wine "$installer" /S </dev/null >/dev/null 2>&1
e2e_assert_eq "$(da "$ordner/tarvo-linkgenerator.exe")" da "the program installed again"
_e2e_wine "$ordner/Deinstallieren.exe" /S /EINSTELLUNGEN </dev/null >/dev/null 2>&1
e2e_wait_for --timeout 30 weg "$ordner"
einstellungen() { _e2e_wine reg query 'HKCU\Software\TarvoLinkGenerator' >/dev/null 2>&1 && echo da || echo weg; }
e2e_wait_for [ "$(einstellungen)" = weg ]
e2e_assert_eq "$(einstellungen)" weg "the settings after /EINSTELLUNGEN"

e2e_pass
