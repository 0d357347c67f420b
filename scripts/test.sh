#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test:
#   plain  the dev preset (GCC) and all its tests, end-to-end ones included
#   asan   the asan preset (clang, ASan + UBSan, LSan at exit): unit and
#          integration tests
#   windows  the windows preset (MinGW-w64 against the SDK in
#          shared/windows-sdk) and its tests under Wine, the installer's
#          included; they talk to the plain build's demo server
#   fuzz   each fuzz target for ZELVARO_FUZZ_SECONDS (default 30) seconds
# With no argument plain, windows, asan and fuzz run, in that order (what CI runs);
# the fuzz stage reuses the sanitizer build. Name stages to run only them, e.g.
# scripts/test.sh asan.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("$@")
((${#stages[@]})) || stages=(plain windows asan fuzz)

# Tests that fail today and wait on an open issue (tests/known-failures.txt).
known_failures=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' -e 's/.*/^&$/' tests/known-failures.txt | paste -sd'|')
exclude=()
[[ -n $known_failures ]] && exclude=(-E "$known_failures")
jobs=$(nproc)

scripts/setup.sh

# Each step's time, printed as it ends and again at the very end, so every
# CI log shows the budget at a glance.
times=()
took() {
  local line
  line=$(printf '== %s took %d min %02d s' "$1" $(($2 / 60)) $(($2 % 60)))
  echo "$line"
  times+=("$line")
}
summary() {
  ((${#times[@]})) || return 0
  echo "== times"
  printf '%s\n' "${times[@]}"
  took "everything" "$SECONDS"
}
trap summary EXIT

for stage in "${stages[@]}"; do
  start=$SECONDS
  case $stage in
    plain)
      cmake --preset dev
      cmake --build --preset dev -j"$jobs"
      took "plain build" $((SECONDS - start))
      ctest --preset dev -j"$jobs" "${exclude[@]}"
      ;;
    asan)
      cmake --preset asan
      cmake --build --preset asan -j"$jobs"
      took "sanitizer build" $((SECONDS - start))
      # The preset's own exclusion (end-to-end) plus the list.
      ctest --preset asan -j"$jobs" -E "^e2e\\.${known_failures:+|$known_failures}"
      ;;
    windows)
      scripts/windows-sdk.sh >/dev/null
      # The Linux demo server, which the tests under Wine talk to.
      [[ -f build/dev/CMakeCache.txt ]] || cmake --preset dev
      cmake --build --preset dev -j"$jobs" --target zelvaro-demo-server
      cmake --preset windows
      cmake --build --preset windows -j"$jobs"
      took "windows build" $((SECONDS - start))
      ctest --preset windows -j"$jobs" "${exclude[@]}"
      ;;
    fuzz)
      scripts/fuzz.sh "${ZELVARO_FUZZ_SECONDS:-30}"
      ;;
    *)
      echo "unknown stage: $stage (plain, windows, asan or fuzz)" >&2
      exit 2
      ;;
  esac
  took "$stage" $((SECONDS - start))
done
