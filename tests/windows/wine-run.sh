#!/usr/bin/env bash
# Runs one Windows program under Wine, the way the Windows tests and the
# installer check need it:
#   - in a Wine prefix of its own, made from a freshly booted template (a
#     new prefix takes ~15 s to boot): the registry is copied, the rest is
#     hard-linked, since Wine never writes its installed DLLs; removed
#     afterwards unless ZELVARO_WINE_KEEP_PREFIX names a folder to keep it in;
#   - on a virtual X display of its own (xvfb-run), unless DISPLAY is set;
#   - with the SDK's and MinGW's DLLs, plugins and QML modules on the paths,
#     unless ZELVARO_WINE_BARE=1: an installed program must bring its own;
#   - bounded by ZELVARO_WINE_TIMEOUT seconds (default 240), after which it is
#     killed and the run fails;
#   - leaving no Wine process behind: the prefix's wineserver ends them all;
#   - with a Linux demo server of its own when ZELVARO_DEMO_SERVER names one
#     (a Windows program cannot start it under Wine): its origin is handed
#     over in ZELVARO_DEMO_SERVER_ORIGIN, and it is stopped afterwards.
#   - with ZELVARO_WINE_WAIT=1, waiting (bounded as above) for every process
#     the program left in the prefix, as an uninstaller that starts a copy of
#     itself does.
# Exit code: the program's. Wine's own noise on stderr is filtered out. A
# QtTest program's log does not reach a pipe under Wine: given a log file
# (-o FILE,txt), it is printed here once the program has ended.
#
#   wine-run.sh [--prefix DIR] PROGRAM.exe [ARGUMENT...]
# --prefix runs in DIR (created from the template when missing) and keeps
# it, for tests that start a program twice in one prefix.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
sdk=${ZELVARO_WINDOWS_SDK_DIR:-$source_dir/build/windows-sdk/qt6-mingw64}
wine_home=${ZELVARO_WINE_HOME:-${TMPDIR:-/tmp}/zelvaro-wine-$(id -u)}
template=$wine_home/template

own_prefix=""
if [[ ${1:-} == --prefix ]]; then
  own_prefix=$2
  shift 2
fi
program=$1
shift

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64

# The template: booted once, under a lock, since tests run in parallel.
mkdir -p "$wine_home"
(
  flock 9
  if [[ ! -f $template/.booted ]]; then
    rm -rf "$template"
    WINEPREFIX=$template timeout 120 wineboot -i >/dev/null 2>&1
    # A crash prints its backtrace on standard error and ends the program,
    # instead of waiting behind a dialog.
    WINEPREFIX=$template timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' \
      /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    WINEPREFIX=$template timeout 30 wineserver -w
    touch "$template/.booted"
  fi
) 9>"$wine_home/template.lock"
if [[ ! -f $template/.booted ]]; then
  echo "wine-run: the Wine prefix template could not be booted" >&2
  exit 125
fi

copy_template() {
  cp -al "$template/." "$1/"
  local hive
  for hive in "$template"/*.reg; do
    cp --remove-destination "$hive" "$1/"
  done
}

if [[ -n $own_prefix ]]; then
  prefix=$own_prefix
  [[ -d $prefix/drive_c ]] || { mkdir -p "$prefix" && copy_template "$prefix"; }
else
  prefix=$(mktemp -d "$wine_home/run.XXXXXX")
  copy_template "$prefix"
fi
export WINEPREFIX=$prefix
# A kept prefix may still have the last run's server going down: a program
# started against it would be killed with it.
[[ -z $own_prefix ]] || timeout 30 wineserver -w

if [[ ${ZELVARO_WINE_BARE:-} != 1 ]]; then
  gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  export WINEPATH="$(windows_path "$sdk/bin");$(windows_path "$gcc_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"
  export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$(windows_path "$sdk/plugins")}
  export QML_IMPORT_PATH=${QML_IMPORT_PATH:-$(windows_path "$sdk/qml")}
else
  unset WINEPATH QT_PLUGIN_PATH QML_IMPORT_PATH
fi
# Qt Quick draws through Wine's OpenGL (Direct3D leaves the window blank
# under Wine), and the basic render loop lets the process end.
export QSG_RHI_BACKEND=${QSG_RHI_BACKEND:-opengl}
export QSG_RENDER_LOOP=${QSG_RENDER_LOOP:-basic}

demo_pid=""
cleanup() {
  [[ -z $demo_pid ]] || { kill "$demo_pid" 2>/dev/null; wait "$demo_pid" 2>/dev/null; }
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
  WINEPREFIX=$prefix timeout 20 wineserver -w >/dev/null 2>&1
  [[ -n $own_prefix ]] || rm -rf "$prefix"
}
trap cleanup EXIT

if [[ -n ${ZELVARO_DEMO_SERVER:-} && -z ${ZELVARO_DEMO_SERVER_ORIGIN:-} ]]; then
  "$ZELVARO_DEMO_SERVER" --port 0 --quiet >"$prefix/demo-server.out" &
  demo_pid=$!
  for _ in $(seq 100); do
    origin=$(grep -o 'listening on http://127\.0\.0\.1:[0-9]*' "$prefix/demo-server.out" | cut -d' ' -f3)
    [[ -n $origin ]] && break
    sleep 0.1
  done
  if [[ -z $origin ]]; then
    echo "wine-run: the demo server printed no ready line" >&2
    exit 125
  fi
  export ZELVARO_DEMO_SERVER_ORIGIN=$origin
fi

noise='^(wine: |[0-9a-f]{4}:(fixme|err|warn|trace):|it looks like|.*ntlm_auth|.*wine32 is missing|.*multiarch|.*apt-get install|.*dpkg --add-architecture|Could not find Wine Gecko|wine client error|.*Xlib:  extension)'
run=(timeout --kill-after=10 "${ZELVARO_WINE_TIMEOUT:-240}" wine "$program" "$@")
if [[ -z ${DISPLAY:-} ]]; then
  run=(xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "${run[@]}")
fi
log=""
for argument in "$@"; do
  [[ $argument == *,txt ]] && log=${argument%,txt}
done
[[ -z $log ]] || rm -f "$log"
"${run[@]}" 2> >(grep --line-buffered -Ev "$noise" >&2)
code=$?
[[ -z $log || ! -f $log ]] || cat "$log"
if [[ ${ZELVARO_WINE_WAIT:-} == 1 ]]; then
  timeout "${ZELVARO_WINE_TIMEOUT:-240}" wineserver -w || code=124
fi
if ((code == 124 || code == 137)); then
  echo "wine-run: $(basename "$program") did not end within ${ZELVARO_WINE_TIMEOUT:-240} s" >&2
fi
exit $code
