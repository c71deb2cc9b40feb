# Shared by the scripts: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [FURTHER_PACKAGE...]
install_missing_packages() {
    local packages missing=() sudo=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Vexa installs its packages by itself only on Debian 12 and 13. On this system, install the" >&2
        echo "equivalents of scripts/packages.txt, then run: cmake --preset release && cmake --build build && build/vexa" >&2
        exit 1
    fi

    for package in "${packages[@]}" "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]. VEXA_WERROR=ON or OFF decides whether a warning stops the build; the preset does otherwise.
build() (
    local preset=$1
    shift
    cd "$root"
    cmake --preset "$preset" --log-level=WARNING ${VEXA_WERROR:+-DVEXA_WERROR=$VEXA_WERROR} >/dev/null
    cmake --build --preset "$preset" --parallel "${VEXA_JOBS:-$(nproc)}" ${1:+--target "$@"}
)
