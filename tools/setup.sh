# Shared by ./play, ./test and the tools/ scripts: install the Debian packages that are missing,
# then configure and build a preset (incrementally: both are quick when nothing changed).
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

# build_preset NAME: configures the CMake preset NAME once, then builds it.
build_preset() {
    if [[ ! -f "build/$1/build.ninja" ]]; then
        cmake --preset "$1"
    fi
    cmake --build --preset "$1"
}

build_dev() {
    build_preset dev
}

# Sanitizer reports end the run at the first one, with a stack trace, in the programs the
# tests start too.
use_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
}
