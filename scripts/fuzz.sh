#!/usr/bin/env bash
# fuzz.sh [SECONDS [TARGET...]] runs libFuzzer on the readers of files, ten minutes on each. The corpus, the logs and
# any input that crashes or hangs stay in build/fuzz/runs; `build/fuzz/vexa-fuzz TARGET FILE` replays one.
set -euo pipefail
source "$(dirname "$0")/common.sh"

fuzz() {
    local seconds=$1 target=$2 status=0
    mkdir -p "runs/$target"
    # Leaks are looked for only at the end: while it runs, fontconfig holds memory by pointers that do not look like any.
    nice ./vexa-fuzz "$target" "runs/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -detect_leaks=0 -artifact_prefix="runs/$target-" >"runs/$target.log" 2>&1 || status=1
    echo "$target: $(tail -n 1 "runs/$target.log")"
    return $status
}
export -f fuzz

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || targets=(scene json_archive binary_archive archive preferences)

install_missing_packages libclang-rt-dev
build fuzz
cd "$root/build/fuzz"
printf '%s\n' "${targets[@]}" | xargs -P "${VEXA_JOBS:-3}" -n 1 bash -c 'fuzz "$@"' - "$seconds"
