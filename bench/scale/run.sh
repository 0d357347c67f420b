#!/usr/bin/env bash
# The scale benchmark, in one command:
#   bench/scale/run.sh [BUILD_DIR] [--runs N] [--scale S] [--limit SECONDS]
# BUILD_DIR (default build/release) must have the targets zelvaro,
# zelvaro_app and zelvaro-demo-server built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/release}
[[ $# -gt 0 ]] && shift
python=/usr/bin/python3
exec "$root/tests/support/with-display.sh" "$root/tests/support/with-keyring.sh" \
  "$python" "$here/scale_bench.py" \
  --host "$build/bin/zelvaro" \
  --server "$(find "$build/tools/demo-server" -maxdepth 2 -type f -name zelvaro-demo-server | head -1)" \
  "$@"
