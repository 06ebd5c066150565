# Sourced by the install and package checks: the release build they look at is the one the run
# made (./test names it in PARADOR_RELEASE_BUILD); without one they are skipped, and say so.
# shellcheck shell=bash
release_build=${PARADOR_RELEASE_BUILD:-}
if [[ -z "$release_build" ]]; then
    echo "SKIPPED: the release build is not part of this run (./test builds it; by hand:" \
         "cmake --preset release && cmake --build --preset release, then PARADOR_RELEASE_BUILD=\$PWD/build/release ctest --preset dev)"
    exit 77
fi
[[ -f "$release_build/CMakeCache.txt" ]] || { echo "FAIL: PARADOR_RELEASE_BUILD=$release_build is not a build folder (give its absolute path)" >&2; exit 1; }
release_build=$(cd "$release_build" && pwd)
