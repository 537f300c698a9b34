# What ./play and ./check share. Both source it and call it from the top of the repository.
# shellcheck shell=bash

jobs=${BONBON_JOBS:-$(nproc)}

say() {
    printf '==> %s\n' "$*" >&2
}

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# The packages that a command ("play", "check" or "fuzz") needs, one a line.
packages_for() {
    sed -e 's/#.*//' -e "s/^$1://" -e '/:/d' tools/packages.txt | xargs -n 1
}

install_packages_for() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        say "This is not Debian, so nothing is installed. If the build fails, install what tools/packages.txt lists."
        return
    fi

    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(packages_for "$1" | grep -vxF "$installed")
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    if (($(id -u) != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One stale source must not stop what the others can deliver.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null >&2 ||
        fail "These packages could not be installed: ${missing[*]}"
}

# build PRESET FOLDER [TARGET]...
build() {
    local preset=$1 folder=$2
    shift 2
    say "Building in $folder"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --parallel "$jobs" --target "${@:-all}" >&2
}
