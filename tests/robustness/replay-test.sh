#!/usr/bin/env bash
# replay-test.sh VEXA-DRIVE SECONDS SEED: the same script and seed give the same trace, and another seed does not.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for run in first:$3 again:$3 other:$(($3 + 1)); do
    printf 'enrich\nmonkey %s\n' "$2" | "$1" --seed "${run#*:}" --trace "$scratch/${run%:*}" - 2>"$scratch/log" ||
        { cat "$scratch/log" >&2 && exit 1; }
done
cmp "$scratch/first" "$scratch/again"
if cmp -s "$scratch/first" "$scratch/other"; then
    echo "The seed makes no difference." >&2
    exit 1
fi
echo "The same $(wc -l <"$scratch/first") events twice."
