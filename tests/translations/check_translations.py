#!/usr/bin/env python3
"""Fails when a translation of ours is missing, unfinished or loses a placeholder.

usage: check_translations.py LUPDATE SOURCES_LIST INCLUDE_DIR TS_FILE...

Each .ts is first copied and brought up to date with lupdate over the
sources, so a text added to the code without a translation shows up as
unfinished here. Every message must then have a finished, non-empty
translation (every plural form), with exactly the placeholders (%1..%9, %n)
of its source.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?n|[1-9])")


def placeholders(text):
    return sorted(set(m.group(0).replace("%L", "%") for m in PLACEHOLDER.finditer(text or "")))


def problems(ts_path, label):
    found = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{label}: [{name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            if kind in ("unfinished", "missing"):
                found.append(f"{where}: not translated")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    found.append(f"{where}: empty translation")
                elif placeholders(form) != placeholders(source):
                    found.append(f"{where}: placeholders {placeholders(form)} "
                                 f"instead of {placeholders(source)} in {form!r}")
    return found


def main():
    lupdate, sources, include_dir, *ts_files = sys.argv[1:]
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in map(Path, ts_files):
            copy = Path(scratch) / ts.name
            shutil.copy(ts, copy)
            subprocess.run([lupdate, "-silent", "-source-language", "uz", "-locations", "none",
                            "-I", include_dir, f"@{sources}", "-ts", str(copy)],
                           check=True, stdout=subprocess.DEVNULL)
            found += problems(copy, ts.name)
    for line in found:
        print(line)
    print(f"{len(found)} problem(s) in {len(ts_files)} file(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
