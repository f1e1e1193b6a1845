#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and puts it through the validators a distribution
# runs: desktop-file-validate on the desktop entry, appstreamcli on the
# AppStream metadata (alone, together with the rest of the installed tree, and
# composed into a software centre's catalogue) and lintian on the .deb, each
# with every hint it can give. Any finding of any of them fails the run. Also
# checks that the changelog and the AppStream releases name the version being
# packaged. Takes a few seconds.
#   packaging/validieren.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh >/dev/null
rm -f build/tarvo-linkgenerator_*.deb
if ! ausgabe=$(cd build && cpack -G DEB 2>&1); then
    printf '%s\n' "$ausgabe"
    exit 1
fi
paket=$(ls build/tarvo-linkgenerator_*.deb)
version=$(dpkg-deb -f "$paket" Version)

baum=$(mktemp -d)
katalog=$baum.katalog
trap 'rm -rf "$baum" "$katalog"' EXIT
dpkg-deb -x "$paket" "$baum"

fehler=0
# Runs a validator, shows its whole output and counts it as failed when it
# exits non-zero or reports anything matching the pattern of a finding.
pruefe() {  # NAME FINDING-PATTERN COMMAND...
    local name=$1 fund=$2 ausgabe status=0
    shift 2
    echo "== $name: $*"
    ausgabe=$("$@" 2>&1) || status=$?
    [ -z "$ausgabe" ] || printf '%s\n' "$ausgabe"
    if [ "$status" -ne 0 ] || grep -Eq -- "$fund" <<<"$ausgabe"; then
        echo "FAIL: $name (exit status $status)"
        fehler=1
    else
        echo "ok: $name"
    fi
}

# desktop-file-validate says nothing about a clean entry and exits 0 even
# after hints, so every line it prints is a finding.
pruefe desktop-file-validate '.' \
    desktop-file-validate "$baum/usr/share/applications/tarvo-linkgenerator.desktop"

# The metainfo file on its own, and with the installed tree around it: only
# the tree shows whether the file is named after its id and whether the
# desktop entry it launches is there.
metainfo=$(ls "$baum"/usr/share/metainfo/*.metainfo.xml)
pruefe "appstreamcli validate" '^[EWIP]: ' \
    appstreamcli validate --no-net --pedantic --strict --explain "$metainfo"
pruefe "appstreamcli validate-tree" '^ *[EWIP]: ' \
    appstreamcli validate-tree --no-net --pedantic --strict --explain "$baum"
# What a distribution's catalogue generator makes of the package for software
# centres: it needs an icon of at least 64 pixels, merges the desktop entry in
# and drops a component with errors.
pruefe "appstreamcli compose" '^ *[EWIP]: ' \
    appstreamcli compose --no-net --no-color --print-report=full \
    --result-root="$katalog" --origin=tarvo-linkgenerator "$baum"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
if ! zgrep -q "<id>$id</id>" "$katalog"/usr/share/swcatalog/xml/tarvo-linkgenerator.xml.gz 2>/dev/null; then
    echo "FAIL: the catalogue for software centres lacks $id"
    fehler=1
fi

lintian_root=()
if [ "$(id -u)" -eq 0 ]; then lintian_root=(--allow-root); fi
pruefe lintian '^[EWIPXO]: ' \
    lintian "${lintian_root[@]}" --display-info --pedantic \
    --fail-on error,warning,info,pedantic "$paket"

# A new version needs its own entry in both; neither validator compares them
# with the package.
echo "== versions: package $version"
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$changelog_version" = "$version" ] && [ "$release_version" = "$version" ]; then
    echo "ok: packaging/changelog and the newest AppStream release name $version"
else
    echo "FAIL: packaging/changelog names $changelog_version, the newest AppStream" \
        "release ${release_version:-nothing}; the package is $version"
    fehler=1
fi

if [ "$fehler" -ne 0 ]; then
    echo "FAIL: $(basename "$paket") has findings (see above)"
    exit 1
fi
echo "PASS: $(basename "$paket") passes desktop-file-validate, appstreamcli and lintian"
