#!/usr/bin/env bash
# The monkey as a long run: random clicks, pointer moves, keys and pauses of up to PAUSE frames
# (default 600, long enough for matches to end) over every screen the game reaches, for SECONDS
# (default 600), then the league and the log are checked. SEED picks the actions (default: a new
# one, printed). ASAN=1 runs it on the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
build=dev
if [[ "${ASAN:-0}" == 1 ]]; then
    build=asan
    use_sanitizer_options
fi
build_preset "$build"
export PARADOR_MONKEY_SECONDS=${1:-600}
export PARADOR_MONKEY_SEED=${2:-$RANDOM$RANDOM}
export PARADOR_MONKEY_PAUSE=${3:-600}
export PARADOR_MONKEY_ACTIONS=1000000000
echo "Monkey: $PARADOR_MONKEY_SECONDS s, pauses up to $PARADOR_MONKEY_PAUSE frames, seed $PARADOR_MONKEY_SEED"
"build/$build/tests/parador_tests" --gtest_filter='Monkey.*'
