#!/usr/bin/env bash
# soak.sh [monkey|kills|disk|replay|levels]... runs the long forms of the robustness tests, or else all of them.
set -euo pipefail
source "$(dirname "$0")/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export root scratch

# Ten seeds cover every ad mode with a new and with a rich profile.
one_monkey() {
    local seed=$1 modes=(fill none silent fail consent) setup=(enrich "") profiles=(rich new)
    local run="seed $seed, --ads ${modes[seed % 5]}, ${profiles[seed % 2]} profile"
    printf '%s\nmonkey 600\n' "${setup[seed % 2]}" |
        "$root/build/sanitize/vexa-drive" --seed "$seed" --ads "${modes[seed % 5]}" - 2>"$scratch/$seed.log" &&
        echo "$run: passed" && return
    echo "$run: FAILED"
    tail -n 60 "$scratch/$seed.log"
    return 1
}

soak_monkey() {
    build sanitize vexa-drive
    export -f one_monkey
    seq 20 | xargs -P "${VEXA_JOBS:-3}" -n 1 bash -c 'one_monkey "$1"' -
}

# On a real file system, which needs the mounts of a namespace of its own.
play_on_bad_disks() {
    local disk=$scratch/disk
    play() { "$root/build/vexa-drive" --data-dir "$disk" - <<<"$1" 2>"$scratch/disk.log"; }
    play_and_compare() {
        play "monkey 600"
        cmp "$disk/Data/PlayerArchive.bin" "$scratch/saved"
        echo "$1: played on through $(grep -c SavePlayerArchive "$scratch/disk.log") failed saves; the archive is whole"
    }
    mkdir "$disk"
    mount -t tmpfs -o size=1m none "$disk"
    play enrich
    cp "$disk/Data/PlayerArchive.bin" "$scratch/saved"

    cat /dev/zero >"$disk/ballast" 2>/dev/null || true
    play_and_compare "full disk"
    rm "$disk/ballast"
    mount -o remount,ro,bind "$disk"
    play_and_compare "read-only disk"
}

soak_disk() {
    local as_root=()
    ((EUID == 0)) || as_root=(--map-root-user) # root needs no user namespace, and inside a chroot may not make one
    export -f play_on_bad_disks
    unshare "${as_root[@]}" --mount bash -ec play_on_bad_disks
}

soak_kills() {
    VEXA_SOAK=1 "$root/build/game-tests" --gtest_brief=1 --gtest_filter='SavingTest.AKill*'
}

soak_levels() {
    VEXA_SOAK=1 "$root/build/game-tests" --gtest_brief=1 --gtest_filter='Endurance.*'
}

soak_replay() {
    for seed in 1 3 5; do
        "$root/tests/robustness/replay-test.sh" "$root/build/vexa-drive" 600 $seed
    done
}

(($#)) || set -- monkey kills disk replay levels
install_missing_packages
build release
for part in "$@"; do
    "soak_$part"
done
