#!/usr/bin/env bash
# Builds the libFuzzer targets (the `asan` preset builds them beside the suite) and runs each for SECONDS (default 25), all
# at once, over the corpus in tests/fuzz/corpus/TARGET. New inputs go to build/fuzz/corpus/TARGET;
# a crash leaves its input in build/fuzz/findings/ and fails the run: add it to the corpus with
# the fix. A long run: tools/fuzz.sh 3600 (or name targets: tools/fuzz.sh 600 store_load); to keep
# the inputs it found that reach new code, merge them into the corpus:
#   build/asan/tests/fuzz/TARGET_fuzz -merge=1 tests/fuzz/corpus/TARGET build/fuzz/corpus/TARGET
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
seconds=${1:-25}
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(script_parse store_load csv_reader)
build_preset asan
use_sanitizer_options

mkdir -p build/fuzz/findings build/fuzz/logs
pids=()
for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$target"
    "build/asan/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" \
        "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" > "build/fuzz/logs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log="build/fuzz/logs/$target.log"
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no crash"
    else
        failed=1
        echo "fuzz $target: FAILED (input in build/fuzz/findings/, log $log):"
        grep -E -A25 "ERROR|runtime error|deadly signal|timeout" "$log" | head -60
    fi
done
exit "$failed"
