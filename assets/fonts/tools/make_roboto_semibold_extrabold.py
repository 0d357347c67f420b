"""Builds Roboto-SemiBold.ttf (600) and Roboto-ExtraBold.ttf (800) from the
npm package @fontsource/roboto (its per-subset WOFF files; the package carries
no TTF): each weight's latin, latin-ext, cyrillic and cyrillic-ext subsets are
unpacked to plain TrueType (lossless) and merged into one file, with the names
set so the family is "Roboto" and the style the weight's own; U+02BB (oʻ, gʻ)
is mapped to the left single quote's glyph.

    cd /tmp && npm pack @fontsource/roboto@5.3.0 && tar xzf fontsource-roboto-5.3.0.tgz
    /usr/bin/python3 make_roboto_semibold_extrabold.py /tmp/package ../

Needs python3-fonttools. Windows (the main target) loads TrueType, not WOFF,
through Qt 6.4, so TrueType is what ships.
"""

import os
import sys
import tempfile

from fontTools import merge
from fontTools.ttLib import TTFont

SUBSETS = ["latin", "latin-ext", "cyrillic", "cyrillic-ext"]
WEIGHTS = {600: "SemiBold", 800: "ExtraBold"}


def build(package, out_dir, weight, style):
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for subset in SUBSETS:
            font = TTFont(os.path.join(package, "files", f"roboto-{subset}-{weight}-normal.woff"))
            font.flavor = None
            path = os.path.join(tmp, f"{subset}.ttf")
            font.save(path)
            parts.append(path)
        merged = merge.Merger().merge(parts)
    merged["OS/2"].usWeightClass = weight
    # Uzbek's oʻ and gʻ use U+02BB, which these subsets lack; the turned
    # comma is drawn as the left single quote, as Roboto's other weights do.
    for table in merged["cmap"].tables:
        if table.isUnicode() and 0x02BB not in table.cmap and 0x2018 in table.cmap:
            table.cmap[0x02BB] = table.cmap[0x2018]
    names = merged["name"]
    full = f"Roboto {style}"
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    for platform in ((3, 1, 0x409), (1, 0, 0)):
        names.setName("Roboto", 1, *platform)
        names.setName("Regular", 2, *platform)
        names.setName(f"Roboto-{style}-fontsource-5.3.0", 3, *platform)
        names.setName(full, 4, *platform)
        names.setName(f"Roboto-{style}", 6, *platform)
        names.setName("Roboto", 16, *platform)
        names.setName(style, 17, *platform)
    target = os.path.join(out_dir, f"Roboto-{style}.ttf")
    merged.save(target)
    print(target, len(merged.getGlyphOrder()), "glyphs")


def main():
    package, out_dir = sys.argv[1], sys.argv[2]
    for weight, style in WEIGHTS.items():
        build(package, out_dir, weight, style)


if __name__ == "__main__":
    main()
