#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: try -R Tween.
# VEXA_PRESET=sanitize runs them under AddressSanitizer and UndefinedBehaviorSanitizer, and VEXA_PRESET=thread runs
# those of the threaded code under ThreadSanitizer.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=${VEXA_PRESET:-release}
install_missing_packages
build "$preset"
cd "$root"
exec ctest --preset "$preset" --parallel "${VEXA_JOBS:-$(nproc)}" "$@"
