#!/usr/bin/env bash
# Builds the `asan` preset (AddressSanitizer + UndefinedBehaviorSanitizer) and runs the whole
# test suite under it, then one headless autoplay season. The first report fails the run.
# Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
use_sanitizer_options
build_preset asan
# The balance measurement (150 whole matches) is left to the dev suite: it checks tuning, not memory.
# The kill test's 20 kills are the dev suite's (tools/kill-soak.sh makes 500): what it proves is
# the save's crash safety, the same under the sanitizers, so a few kills show its code runs clean
# there, at a quarter of its time.
export PARADOR_KILLS=${PARADOR_KILLS:-5}
# The install and package checks read the release build, not this one: the dev suite runs them.
unset PARADOR_RELEASE_BUILD
ctest --preset asan -E '^FieldBalance\.StandingStill' "$@"

season_folder=$(mktemp -d)
trap 'rm -rf "$season_folder"' EXIT
echo "A season of autoplay under the sanitizers..."
build/asan/parador --headless --dev-server --data-dir "$season_folder" --seed 13 --autoplay 13
