#!/bin/sh
# Screenshots of every screen the untranslated-text check visits, in Uzbek,
# Russian and English, against the demo server answering in each language:
#   tools/screenshots-every-language.sh [FOLDER]   (default build/dev/screenshots)
# writes FOLDER/<language>-<screen>.png. Needs the dev tree configured.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/dev/screenshots}")
cd "$root"
nice -n 10 cmake --build --preset dev -j2 --target zelvaro_e2e_atspi
status=0
ZELVARO_SCREENSHOTS="$out" ctest --preset dev -R '^e2e\.untranslated_texts$' --output-on-failure || status=$?
echo "screenshots: $out"
exit $status
