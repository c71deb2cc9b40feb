#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the given source files. Needs the package clang-tidy and a
# configured build/. A file that more than one target compiles is checked once; a finding in a header is printed once,
# however many files include it. VEXA_JOBS sets how many files are checked at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then printf '%s\n' "$@"; else grep -oP '"file": "\K\Q'"$PWD"'\E/(src|tools)/[^"]+' build/compile_commands.json | sort -u; fi |
    xargs -d '\n' -P "${VEXA_JOBS:-$(nproc)}" -n 4 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    awk '/^[^ ].*:[0-9]+:[0-9]+: (warning|error):/ { seen = ($0 in shown); shown[$0] = 1 } !seen'
