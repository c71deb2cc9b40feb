#!/usr/bin/env bash
# Tries the project as a new user of a bare Debian would: makes a minimal root of RELEASE (trixie, the default, or
# bookworm), puts the committed tree in it, and runs ./test.sh there, which has to install all that it needs. Arguments
# after the release go to ./test.sh. Needs root, for debootstrap and chroot; the root is thrown away afterwards.
#     scripts/fresh-root.sh [RELEASE [TEST-ARGUMENTS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-trixie}
shift $(($# > 0 ? 1 : 0))

if ((EUID != 0)); then
    echo "A fresh root needs root, for debootstrap and chroot." >&2
    exit 1
fi
if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/vexa-$release.XXXXXX")
system=$scratch/system
unmount_and_remove() {
    for mount in dev sys proc; do
        if mountpoint -q "$system/$mount"; then umount -R "$system/$mount"; fi
    done
    rm -rf --one-file-system "$scratch"
}
trap unmount_and_remove EXIT

echo "Making a minimal $release root in $system"
if ! debootstrap --variant=minbase "$release" "$system" >"$scratch/debootstrap.log" 2>&1; then
    tail -n 20 "$scratch/debootstrap.log" >&2
    exit 1
fi
mkdir "$system/vexa"
git -C "$root" archive HEAD | tar -x -C "$system/vexa"
cp /etc/resolv.conf "$system/etc/resolv.conf"
mount -t proc proc "$system/proc"
mount -t sysfs -o ro sysfs "$system/sys"
mount --rbind /dev "$system/dev"
mount --make-rslave "$system/dev"  # so that the unmount at the end leaves the host's own alone

chroot "$system" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    ${VEXA_JOBS:+VEXA_JOBS=$VEXA_JOBS} /vexa/test.sh "$@"
