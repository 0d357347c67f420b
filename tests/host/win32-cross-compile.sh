#!/usr/bin/env bash
# Compiles the host's Win32 layer and its resource script for Windows with
# MinGW-w64 and links them into a probe program, so the Windows-only code
# keeps building on a machine without Windows.
set -euo pipefail
cxx=$1 windres=$2 host=$3 icons=$4 probe=$5

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

flags=(-std=c++20 -Wall -Wextra -Wpedantic -Werror -I "$host/win32")
for source in "$host/win32/HostDecisions.cpp" "$host/win32/Win32Host.cpp" "$probe"; do
  "$cxx" "${flags[@]}" -c "$source" -o "$out/$(basename "$source" .cpp).o"
done

shopt -s nullglob
ico=("$icons"/*.ico)
if ((${#ico[@]} != 1)); then
  echo "expected exactly one .ico in $icons, found ${#ico[@]}" >&2
  exit 1
fi
# Icon group 101 holds ten images.
count=$(od -An -tu2 -j4 -N2 "${ico[0]}" | tr -d ' ')
if [[ "$count" != 10 ]]; then
  echo "${ico[0]} holds $count images, not 10" >&2
  exit 1
fi
cp "${ico[0]}" "$out/zelvaro.ico"
"$windres" -I "$host/win32" -I "$out" "$host/win32/zelvaro.rc" -O coff -o "$out/zelvaro.res.o"

"$cxx" -mwindows -o "$out/probe.exe" "$out"/*.o -ldwmapi -lshcore -lole32 -lshell32
echo "Win32 layer and resources build for Windows"
