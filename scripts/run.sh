#!/usr/bin/env bash
# Runs Zelvaro against the demo server on this machine.
#
# On a fresh Debian 12 machine: installs what is needed (scripts/setup.sh),
# builds the release preset, starts the demo server on 127.0.0.1:8787 (and
# stops it on exit) and opens the application. Without a display it runs
# the application in a virtual one instead and writes a screenshot of the
# first screens (the splash screen, then the login route) to a PNG whose path
# it prints; ZELVARO_SCREENSHOT sets that path.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [[ "${1:-}" == "--first-screens" ]]; then
  # Inside the virtual display: start the app, shoot the first two screens.
  out=$2 host=$3
  work=$(mktemp -d)
  trace="$work/trace.log"
  ZELVARO_TRACE_ROUTES=1 QT_QPA_PLATFORM=xcb "$host" 2>"$trace" &
  app=$!
  trap 'kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
  wait_route() {
    for _ in $(seq 1 600); do
      grep -q "^zelvaro route: $1\$" "$trace" && return 0
      kill -0 "$app" 2>/dev/null || { cat "$trace" >&2; return 1; }
      sleep 0.1
    done
    echo "the route $1 did not open" >&2
    return 1
  }
  # Reads the window's corner and the middle of the brand mark (white once
  # the splash screen has faded in) from a shot.
  pixels() {
    convert "$1" -format \
      '%[fx:int(255*p{40,40}.r)] %[fx:int(255*p{40,40}.b)] %[fx:int(255*p{650,300}.g)]' info:
  }
  wait_route /
  # The splash screen: the best shot before the login route opens.
  for _ in $(seq 1 100); do
    import -window root "$work/shot.png"
    read -r red blue mark <<<"$(pixels "$work/shot.png")"
    if ((blue > 180 && red < 90)); then
      cp "$work/shot.png" "$work/splash.png"
      ((mark > 230)) && break
    fi
    grep -q "^zelvaro route: /login\$" "$trace" && break
    sleep 0.05
  done
  [[ -f "$work/splash.png" ]] || cp "$work/shot.png" "$work/splash.png"
  wait_route /login
  # The login screen, once the splash screen has slid away.
  for _ in $(seq 1 60); do
    sleep 0.2
    import -window root "$work/login.png"
    read -r red blue mark <<<"$(pixels "$work/login.png")"
    ((blue > 180 && red < 90)) || break
  done
  convert "$work/splash.png" "$work/login.png" -crop 1270x720+10+10 +repage +append "$out"
  exit 0
fi

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zelvaro zelvaro_app zelvaro-demo-server
build=$root/build/release
host=$build/bin/zelvaro
server=$build/tools/demo-server/zelvaro-demo-server

log=$(mktemp)
"$server" --port 8787 >"$log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 1 100); do
  grep -q "listening on http://127.0.0.1:8787" "$log" && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    cat "$log" >&2
    echo "the demo server did not start (is port 8787 taken?)" >&2
    exit 1
  fi
  sleep 0.1
done
echo "demo server: http://127.0.0.1:8787 (sign in as demo / demo-2026)"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  "$host" "$@"
else
  out=${ZELVARO_SCREENSHOT:-$root/screenshots/first-screens.png}
  mkdir -p "$(dirname "$out")"
  xvfb-run -a -s "-screen 0 1280x800x24" \
    "$root/tests/support/with-keyring.sh" "$root/scripts/run.sh" --first-screens "$out" "$host"
  echo "No display: ran the application in a virtual one."
  echo "Screenshot of the first screens (splash, then login): $out"
fi
