#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test:
#   plain  the dev preset (GCC) and all its tests, end-to-end ones included
#   asan   the asan preset (clang, ASan + UBSan, LSan at exit): unit and
#          integration tests
#   fuzz   each fuzz target for ZELVARO_FUZZ_SECONDS (default 30) seconds
# With no argument all three run, in that order (what CI runs); name stages
# to run only those, e.g. scripts/test.sh asan fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("$@")
((${#stages[@]})) || stages=(plain asan fuzz)
jobs=$(nproc)

scripts/setup.sh

took() { printf '== %s took %d min %02d s\n' "$1" $(($2 / 60)) $(($2 % 60)); }

for stage in "${stages[@]}"; do
  start=$SECONDS
  case $stage in
    plain)
      cmake --preset dev
      cmake --build --preset dev -j"$jobs"
      took "plain build" $((SECONDS - start))
      ctest --preset dev -j"$jobs"
      ;;
    asan)
      cmake --preset asan
      cmake --build --preset asan -j"$jobs"
      took "sanitizer build" $((SECONDS - start))
      ctest --preset asan -j"$jobs"
      ;;
    fuzz)
      scripts/fuzz.sh "${ZELVARO_FUZZ_SECONDS:-30}"
      ;;
    *)
      echo "unknown stage: $stage (plain, asan or fuzz)" >&2
      exit 2
      ;;
  esac
  took "$stage" $((SECONDS - start))
done
