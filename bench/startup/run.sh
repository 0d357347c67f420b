#!/usr/bin/env bash
# The start-up benchmark, in one command:
#   bench/startup/run.sh [BUILD_DIR] [--runs N] [--signed-in-runs N]
# BUILD_DIR (default build/release) must have the targets zelvaro,
# zelvaro_app, zelvaro-demo-server and zelvaro-bench-bare-window built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/release}
[[ $# -gt 0 ]] && shift
python=/usr/bin/python3
exec "$root/tests/support/with-display.sh" "$root/tests/support/with-keyring.sh" \
  "$python" "$here/startup_bench.py" \
  --host "$build/bin/zelvaro" \
  --bare "$build/bench/startup/zelvaro-bench-bare-window" \
  --server "$(find "$build/tools/demo-server" -maxdepth 2 -type f -name zelvaro-demo-server | head -1)" \
  "$@"
