#!/usr/bin/env bash
# Renders the application icon from the brand mark: one PNG per size the
# Windows host needs and a multi-image .ico (icon group 101 of the host)
# holding all ten. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source="$root/assets/brand/zv-icon-primary.svg"
out="$root/assets/icon"
sizes=(16 20 24 32 40 48 64 96 128 256)
# The real ImageMagick, not a wrapper that may sit first on PATH.
im=$(command -v convert-im6.q16 || command -v magick || command -v convert)

mkdir -p "$out"
pngs=()
for size in "${sizes[@]}"; do
  png="$out/zelvaro-$size.png"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$source" --output "$png"
  pngs+=("$png")
done
"$im" "${pngs[@]}" "$out/zelvaro.ico"
echo "wrote ${#pngs[@]} PNGs and $out/zelvaro.ico"
