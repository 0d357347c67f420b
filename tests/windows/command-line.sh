#!/usr/bin/env bash
# The host reads its UTF-16 command line into UTF-8 arguments: Cyrillic, an
# emoji outside the BMP, spaces and an empty argument arrive unchanged.
set -euo pipefail
probe=$1
export LC_ALL=C.UTF-8
arguments=("Привет" "😀 ok" "" "--lang=ўзбек" "plain")
expected=$(for a in "${arguments[@]}"; do printf '%s' "$a" | od -An -tx1 | tr -d ' \n'; echo; done)
actual=$("$(dirname "$0")/wine-run.sh" "$probe" "${arguments[@]}" | tr -d '\r')
if [[ $actual != "$expected" ]]; then
  echo "expected (hex UTF-8, one argument a line):" >&2
  echo "$expected" >&2
  echo "got:" >&2
  echo "$actual" >&2
  exit 1
fi
echo "${#arguments[@]} arguments arrived unchanged"
