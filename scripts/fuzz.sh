#!/usr/bin/env bash
# Runs every fuzz target for a while (default 30 s each), one per core at a time:
#   scripts/fuzz.sh [seconds] [target…]      e.g. scripts/fuzz.sh 600 fuzz_profile
# Builds them in the asan preset's tree (clang, ASan + UBSan) if needed. Each
# starts from its seed corpus (fuzz/corpus/<name>, the demo server's answers)
# plus what earlier runs found (build/asan/fuzz/corpus/<name>). A crash, a
# sanitizer report, a broken property or a timeout stops that target, leaves
# the input in build/asan/fuzz/findings/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-30}
shift || true

build=$root/build/asan
[[ -f "$build/CMakeCache.txt" ]] || cmake --preset asan >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz

if (($# > 0)); then
  targets=("$@")
else
  targets=()
  for source in "$root"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0}
findings=$build/fuzz/findings
mkdir -p "$findings"

# One target: its summary line, or what it found. Returns non-zero on a finding.
fuzz_one() {
  local target=$1 name=${1#fuzz_}
  local corpus=$build/fuzz/corpus/$name log=$build/fuzz/$1.log
  mkdir -p "$corpus"
  # -timeout: one input taking over 10 s counts as a hang; -rss_limit_mb: a
  # reader that blows up memory is a finding too.
  if "$build/fuzz/$target" "$corpus" "$root/fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$findings/$target-" >"$log" 2>&1; then
    echo "== $target: ${seconds} s, $(grep -E "^stat::number_of_executed_units" "$log" | awk '{print $2}') runs, $(grep -oE "cov: [0-9]+" "$log" | tail -1)"
  else
    echo "!! $target found something; the log: $log"
    grep -E "ERROR|SUMMARY|property broken|Test unit written" "$log" | head -5 || true
    return 1
  fi
}

# The targets run side by side, one per core: each still gets its full time.
failed=()
running=()
declare -A target_of
for target in "${targets[@]}"; do
  if ((${#running[@]} >= $(nproc))); then
    wait -n -p done_pid "${running[@]}" || failed+=("${target_of[$done_pid]}")
    left=()
    for pid in "${running[@]}"; do [[ $pid == "$done_pid" ]] || left+=("$pid"); done
    running=("${left[@]}")
  fi
  fuzz_one "$target" &
  target_of[$!]=$target
  running+=($!)
done
for pid in "${running[@]}"; do
  wait "$pid" || failed+=("${target_of[$pid]}")
done

if ((${#failed[@]})); then
  echo "Fuzz findings in: ${failed[*]} (inputs in $findings)"
  exit 1
fi
echo "No findings in ${#targets[@]} targets, ${seconds} s each."
