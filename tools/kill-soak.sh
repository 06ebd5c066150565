#!/usr/bin/env bash
# The crash-safety test as a long soak: the game killed KILLS times (default 500) at random
# moments while it plays, with the save and the league checked after each. SEED picks the
# moments (default: a new one, printed).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
build_dev
export PARADOR_KILLS=${1:-500}
export PARADOR_KILL_SEED=${2:-$RANDOM$RANDOM}
echo "Killing the game $PARADOR_KILLS times, seed $PARADOR_KILL_SEED"
build/dev/tests/parador_tests --gtest_filter='CrashSafety.*'
