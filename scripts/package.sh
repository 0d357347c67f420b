#!/usr/bin/env bash
# Builds the release preset and makes the Debian packages from it:
#   scripts/package.sh [build-dir]      (default build/release)
# Writes zelvaro_<version>_<arch>.deb and zelvaro-demo-server_<version>_<arch>.deb
# into the build folder and prints their paths.
#   scripts/package.sh windows
# Builds the windows preset and makes the per-user Windows installer,
# build/windows/zelvaro-<version>-win64-setup.exe, and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

scripts/setup.sh
if [[ $build == windows ]]; then
  scripts/windows-sdk.sh >/dev/null
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j"$(nproc)" --target zelvaro zelvaro_app
  (cd build/windows && cpack -G NSIS >/dev/null)
  ls "$PWD"/build/windows/zelvaro-*-win64-setup.exe
  exit 0
fi
if [[ $build == build/release ]]; then
  cmake --preset release
else
  [[ -f $build/CMakeCache.txt ]] || { echo "no configured tree in $build" >&2; exit 2; }
fi
cmake --build "$build" -j"$(nproc)" --target zelvaro zelvaro_app zelvaro-demo-server
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/*.deb
