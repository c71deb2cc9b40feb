#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the given source files, after installing clang-tidy-16 (the
# older clang-tidy cannot read the standard library's ranges) and building what the code includes. A file that more
# than one target compiles is checked once, and a finding in a header is printed once however many files include it.
# VEXA_JOBS sets how many files are checked at a time.
set -euo pipefail
source "$(dirname "$0")/common.sh"
install_missing_packages clang-tidy-16
build release
cd "$root"

if (($#)); then printf '%s\n' "$@"; else grep -oP '"file": "\K\Q'"$PWD"'\E/(src|tools)/[^"]+' build/compile_commands.json | sort -u; fi |
    xargs -d '\n' -P "${VEXA_JOBS:-$(nproc)}" -n 1 clang-tidy-16 -p build --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    awk 'function flush() { if (finding != "" && !(finding in shown)) { shown[finding] = 1; printf "%s", finding } finding = "" }
         /^[^ ].*:[0-9]+:[0-9]+: (warning|error):/ { flush() }
         /^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/ { next }
         /^Error while processing/ { flush(); print; next }
         { finding = finding $0 "\n" }
         END { flush() }'
