#!/usr/bin/env bash
# Measures the browser build (build/web) in Chromium: page start to first frame, a table frame
# and a match frame (tests/web/measure.mjs), in a network namespace with only loopback up, the
# page served by the dev server (build/dev). Prints one line each.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z ${PARADOR_MEASURE_NAMESPACE:-} ]]; then
    exec env PARADOR_MEASURE_NAMESPACE=1 unshare --user --map-root-user --net "$0" "$@"
fi
ip link set lo up
build/dev/tools/dev_server/parador_dev_server --port 8470 --page build/web > /dev/null &
trap 'kill $!' EXIT
sleep 0.3
node tests/web/measure.mjs http://127.0.0.1:8470/play/index.html
