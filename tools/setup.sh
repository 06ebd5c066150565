# Shared by ./play and ./test: install the Debian packages that are missing, then configure
# and build the dev preset (incrementally: both are quick when nothing changed).
# shellcheck shell=bash

install_missing_packages() {
    local missing=()
    local package
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done < tools/packages.txt
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [[ $EUID -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_dev() {
    if [[ ! -f build/dev/build.ninja ]]; then
        cmake --preset dev
    fi
    cmake --build --preset dev
}
