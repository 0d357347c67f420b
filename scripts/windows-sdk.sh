#!/usr/bin/env bash
# Unpacks the Windows SDK (Qt, QCoro and QtKeychain built for MinGW-w64) from
# shared/windows-sdk into build/windows-sdk, once per archive, and gives the
# cross compiler a folder that holds Boost's headers and nothing else of
# /usr/include (whose glibc headers must never reach it). Prints the SDK's
# folder. ZELVARO_WINDOWS_SDK names another archive.
set -euo pipefail
cd "$(dirname "$0")/.."

archive=${ZELVARO_WINDOWS_SDK:-../shared/windows-sdk/qt6-mingw64.tar.xz}
expected=5ead37c07c3e4edec9f37d4be464edcdfcdb9e6a5852e713b6765938201e3315
target=build/windows-sdk

if [[ ! -f $archive ]]; then
  echo "windows-sdk: $archive not found" >&2
  exit 1
fi
stamp=$target/.unpacked
if [[ ! -f $stamp || $(cat "$stamp") != "$expected" ]]; then
  actual=$(sha256sum "$archive" | cut -d' ' -f1)
  if [[ $actual != "$expected" && -z ${ZELVARO_WINDOWS_SDK:-} ]]; then
    echo "windows-sdk: $archive has SHA-256 $actual, expected $expected" >&2
    exit 1
  fi
  rm -rf "$target"
  mkdir -p "$target"
  tar -xJf "$archive" -C "$target"
  echo "$expected" >"$stamp"
fi

mkdir -p "$target/boost-include"
ln -sfn /usr/include/boost "$target/boost-include/boost"
echo "$PWD/$target/qt6-mingw64"
