#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the given source files. Needs the package clang-tidy and a
# configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then printf '%s\n' "$@"; else grep -oP '"file": "\K[^"]+/(src|tools)/[^"]+' build/compile_commands.json; fi |
    xargs -d '\n' -P "${VEXA_JOBS:-$(nproc)}" -n 4 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option
