#!/usr/bin/env bash
# The licence line at the head of every source file, in the comment form of
# its kind: "// SPDX-License-Identifier: GPL-3.0-or-later" as the first line
# of C and C++ files, "# ..." after the shebang of scripts and at the top of
# CMake and other "#"-comment files, "; ..." in NSIS scripts, ".\" ..." in
# manual pages and "<!-- -->" after the XML declaration of XML and SVG files
# and at the top of Markdown. JSON has no comments: a *.json file
# (CMakePresets.json) carries no line, as images (the Windows icon too) and
# data files do not. A file that already names a licence in its
# first lines keeps it (the AppStream metadata is FSFAP, as software centres
# require).
#   scripts/spdx-kopf.sh            adds the line where it is missing (again and
#                                   again: a file that has it is left alone)
#   scripts/spdx-kopf.sh --pruefen  only lists the files without it; exits 1
#                                   when there is one
# Files are those of git (tracked or new, not ignored); outside a git work
# tree everything below the repository but the build directories.
set -euo pipefail
cd "$(dirname "$0")/.."
# It edits every file below where it stands: only ever in this repository.
if ! grep -qs '^project(TarvoLinkgenerator ' CMakeLists.txt; then
    echo "scripts/spdx-kopf.sh: $PWD is not the Tarvo Linkgenerator repository" >&2
    exit 2
fi

lizenz="SPDX-License-Identifier: GPL-3.0-or-later"
nur_pruefen=0
case "${1:-}" in
    --pruefen) nur_pruefen=1 ;;
    "") ;;
    *) echo "usage: scripts/spdx-kopf.sh [--pruefen]" >&2; exit 2 ;;
esac

dateien() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard
    else
        find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0'
    fi
}

# Prints how the file takes the line: "ERSTE <line>" as its first line,
# "ZWEITE <line>" after its first, "OHNE" for a file that is no source or has
# no comment form (data, images, JSON, the licence text itself), "UNBEKANNT"
# for a kind not known here.
form() {  # FILE
    local datei=$1 erste=""
    case "$datei" in
        LICENSE | packaging/copyright | packaging/changelog | tests/fuzz/korpus/* | *.png | *.ico | *.json)
            echo OHNE; return ;;
    esac
    [ -s "$datei" ] && IFS= read -r erste <"$datei" || true
    case "$datei" in
        *.c | *.cpp | *.h | *.h.in)
            echo "ERSTE // $lizenz" ;;
        *.xml | *.svg)
            if [[ $erste == '<?xml'* ]]; then echo "ZWEITE <!-- $lizenz -->"; else echo "ERSTE <!-- $lizenz -->"; fi ;;
        *.md)
            echo "ERSTE <!-- $lizenz -->" ;;
        *.nsi | *.nsh)
            echo "ERSTE ; $lizenz" ;;
        *.[1-9])
            if [[ $erste == "'\\\""* ]]; then echo "ZWEITE .\\\" $lizenz"; else echo "ERSTE .\\\" $lizenz"; fi ;;
        *.sh | CMakeLists.txt | */CMakeLists.txt | *.cmake | *.desktop | *.dict | *.supp | \
            .gitignore | */.gitignore | .clang-format | packaging/lintian-overrides)
            if [[ $erste == '#!'* ]]; then echo "ZWEITE # $lizenz"; else echo "ERSTE # $lizenz"; fi ;;
        *)
            if [[ $erste == '#!'* ]]; then echo "ZWEITE # $lizenz"; else echo UNBEKANNT; fi ;;
    esac
}

hat_zeile() {  # FILE
    head -n 5 -- "$1" | grep -q 'SPDX-License-Identifier:'
}

fehlend=0
while IFS= read -r -d '' datei; do
    [ -f "$datei" ] && [ ! -L "$datei" ] || continue
    read -r art zeile < <(form "$datei")
    [ "$art" != OHNE ] || continue
    hat_zeile "$datei" && continue
    if [ "$nur_pruefen" -eq 1 ] || [ "$art" = UNBEKANNT ]; then
        if [ "$art" = UNBEKANNT ]; then
            echo "no licence line, and no comment form known for it: $datei" >&2
        else
            echo "no licence line: $datei" >&2
        fi
        fehlend=1
        continue
    fi
    # sed -i keeps the file's mode; its text takes a backslash doubled. An
    # empty file gets the line alone.
    text=${zeile//\\/\\\\}
    if [ ! -s "$datei" ]; then
        printf '%s\n' "$zeile" >"$datei"
    elif [ "$art" = ERSTE ]; then
        sed -i "1i\\$text" -- "$datei"
    else
        sed -i "1a\\$text" -- "$datei"
    fi
    echo "added: $datei"
done < <(dateien)

if [ "$fehlend" -ne 0 ]; then
    echo "Every source file carries \"$lizenz\" (or its own licence) in its first lines;" \
        "scripts/spdx-kopf.sh adds it." >&2
    exit 1
fi
if [ "$nur_pruefen" -eq 1 ]; then
    echo "ok: every source file carries its licence line"
fi
