#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
VEXA_WERROR=OFF build release vexa
exec "$root/build/vexa" "$@"
