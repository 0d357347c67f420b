#!/usr/bin/env bash
# Runs a command in a virtual X display of its own. The server picks a free
# display itself (-displayfd), so tests started together never race for a
# number, and it is waited for on exit, so the next test never meets a server
# still going down on the same display. No reset when the last client leaves:
# the accessibility bus launcher connects and leaves before the app starts.
set -uo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
finish() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM INT

for _ in $(seq 300); do
  grep -q . "$dir/display" 2>/dev/null && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-display: the X server did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.1
done
number=$(head -n1 "$dir/display")
if [[ -z "$number" ]]; then
  echo "with-display: no display after 30 s" >&2
  exit 1
fi
DISPLAY=":$number" "$@"
