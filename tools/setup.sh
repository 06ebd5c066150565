# Shared by ./play, ./test and the tools/ scripts: install the Debian packages that are missing,
# then configure and build a preset (incrementally: both are quick when nothing changed). Each
# step prints one line on stderr; its whole output (apt's, CMake's, the compiler's, the tests')
# goes to the command's log, build/logs/<command>.log, and a step that fails prints the log's last
# lines and its path, then stops.
# shellcheck shell=bash

setup_log="build/logs/$(basename "$0" .sh).log"
mkdir -p build/logs
: > "$setup_log"

# step TEXT COMMAND...: says TEXT, runs COMMAND with its output in the log, stops on failure.
step() {
    local text=$1
    shift
    echo "$text" >&2
    printf '\n=== %s (%s)\n' "$text" "$*" >> "$setup_log"
    # Run as a job and waited for, so that `set -e` holds inside COMMAND's shell functions.
    "$@" >> "$setup_log" 2>&1 &
    if ! wait $!; then
        echo "Failed: ${text%…}. The last lines of its output:" >&2
        tail -n 30 "$setup_log" | sed 's/^/    /' >&2
        echo "All of it: $PWD/$setup_log" >&2
        exit 1
    fi
}

apt_install() {
    local sudo=()
    [[ $EUID -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "$@"
}

# install_missing_packages [LIST]: the packages of LIST (tools/packages.txt) that are missing.
install_missing_packages() {
    local list=${1:-tools/packages.txt}
    local missing=()
    local package
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done < "$list"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local count="${#missing[@]} packages"
    [[ ${#missing[@]} -eq 1 ]] && count="1 package"
    step "installing $count…" apt_install "${missing[@]}"
}

# build_preset NAME [PREFIX...]: configures the CMake preset NAME once, then builds it; both
# run under PREFIX when given (a command that runs the rest, such as `unshare`).
build_preset() {
    local preset=$1
    shift
    if [[ ! -f "build/$preset/build.ninja" ]]; then
        step "configuring the $preset build…" "$@" cmake --preset "$preset"
    fi
    step "building ($preset)…" "$@" cmake --build --preset "$preset"
}

build_dev() {
    build_preset dev
}

# The release build, in a network namespace of its own with no network in it where the system
# lets an account make one: a build step that reached for the network fails here, not at a
# packager's. Names the build in PARADOR_RELEASE_BUILD for the install and package tests.
build_release() {
    if unshare --user --map-root-user --net true 2>/dev/null; then
        build_preset release unshare --user --map-root-user --net
    else
        echo "(this system makes no network namespace: the release builds with the network there is)" >&2
        build_preset release
    fi
    export PARADOR_RELEASE_BUILD=$PWD/build/release
}

# The browser build (the web preset): its packages, its libraries built once into
# build/web-deps, then build/web.
build_web() {
    install_missing_packages tools/web/packages.txt
    step "building the browser build's libraries (once: a few minutes)…" tools/web/build-deps.sh
    source tools/web/emscripten_env.sh
    build_preset web
}

# Sanitizer reports end the run at the first one, with a stack trace, in the programs the
# tests start too.
use_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
}
