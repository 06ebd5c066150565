#!/usr/bin/env bash
# The browser test: the desktop's headless pictures of the test's scripts, then browser_test.mjs
# against the page in build/web, served by the loopback dev server. The browser, the server and
# the desktop game run in a network namespace of their own with only loopback up, so nothing
# they do reaches beyond this machine. Needs build/web and build/dev (./test builds both);
# its files go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$root/build/web-test
if [[ -z ${PARADOR_WEB_TEST_NAMESPACE:-} ]]; then
    rm -rf "$out"
    mkdir -p "$out"
    exec env PARADOR_WEB_TEST_NAMESPACE=1 unshare --user --map-root-user --net "$0" "$@"
fi
ip link set lo up

build/dev/tools/dev_server/parador_dev_server --port 8470 --port 8471 --port 8472 --port 8473 --page build/web > "$out/server.log" 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 100); do grep -q "open http" "$out/server.log" && break; sleep 0.05; done

# The desktop's pictures of the same scripts (the desktop steers the keeper with `pointer`).
mkdir -p "$out/desktop"
sed 's/^# steer the keeper$/pointer 300 900/' tests/web/first_steps.script > "$out/desktop/first_steps.script"
if ! (cd "$out/desktop" && "$root/build/dev/parador" --headless --seed 7 --data-dir data --script first_steps.script > run.log 2>&1 &&
      "$root/build/dev/parador" --headless --seed 7 --data-dir data --script "$root/tests/web/reload.script" >> run.log 2>&1); then
    echo "The desktop's run of the scripts failed: $(grep '^parador:' "$out/desktop/run.log")" >&2
    exit 1
fi

node tests/web/browser_test.mjs http://127.0.0.1:8470/play/index.html "$out/desktop" "$out/page"
