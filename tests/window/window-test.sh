#!/usr/bin/env bash
# Tests the real program and its window: window-test.sh PROGRAM CASE. The cases that need a display bring their own.
set -euo pipefail

program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

fail() {
    echo "$1" >&2
    cat "$scratch/errors" >&2
    exit 1
}

# Waits for a command to succeed.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "never came true: $*"
}

start_display() {
    Xvfb -displayfd 3 -noreset -screen 0 700x700x24 "$@" 3>"$scratch/display" 2>/dev/null &
    eventually test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Vexa$')
}

start_game() {
    start_display
    "$program" --data-dir "$scratch/data" --size 270x480 --scene Dev/Showcase 2>"$scratch/errors" &
    game=$!
    eventually find_window
    eventually shows_picture 270x480
}

# Whether the window has that size, and its top right quarter is full of colours.
shows_picture() {
    xwd -silent -id "$window" -out "$scratch/window.xwd" &&
        [[ $(identify -format %wx%h "$scratch/window.xwd") == "$1" ]] &&
        (($(convert "$scratch/window.xwd" -gravity NorthEast -crop 50%x50%+0+0 -format %k info:) > 500))
}

is_idle() {
    local before
    before=$(cut -d' ' -f14,15 "/proc/$game/stat")
    sleep 0.5
    [[ $(cut -d' ' -f14,15 "/proc/$game/stat") == "$before" ]]
}

expect_clean_exit_on() {
    kill "-$1" "$game"
    wait "$game" || fail "exit code $? on $1"
    [[ ! -s $scratch/errors ]] || fail "errors were printed"
}

expect_refusal() {
    local sentence=$1
    shift
    if "$program" --data-dir "$scratch/data" "$@" 2>"$scratch/errors"; then fail "the game ran"; fi
    grep -q "$sentence" "$scratch/errors" || fail "it did not say: $sentence"
}

ShowsAPictureAtAnySizeAndQuitsOnSigterm() {
    start_game
    xdotool windowsize --sync "$window" 1 1
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 600 300
    eventually shows_picture 600x300
    expect_clean_exit_on TERM
}

RestsWhileHiddenAndQuitsOnSigint() {
    start_game
    xdotool windowunmap --sync "$window"
    eventually is_idle
    xdotool windowmap --sync "$window"
    eventually shows_picture 270x480
    xdotool windowunmap --sync "$window"
    expect_clean_exit_on INT
}

RefusesInOneSentence() {
    expect_refusal "expected a size" --size 0x960
    expect_refusal "There is no display"
    (($(wc -l <"$scratch/errors") == 1)) || fail "it said more than one line"
    start_display -extension GLX
    __EGL_VENDOR_LIBRARY_FILENAMES=none expect_refusal "does not offer OpenGL ES 3.0"
    (($(wc -l <"$scratch/errors") == 1)) || fail "it said more than one line"
}

"$2"
