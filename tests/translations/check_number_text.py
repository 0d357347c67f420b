#!/usr/bin/env python3
"""Fails when a number or a date a user sees is written outside NumberText or DateText.

usage: check_number_text.py SOURCE_DIR

Those two follow the chosen language (a decimal comma in Russian, month
names, grouping); QString::number, JavaScript's number and date formatting
and a hand-written date pattern do not. A file that writes numbers nobody
reads on a screen is allowed below, with its reason.
"""
import re
import sys
from pathlib import Path

ALLOWED = {
    "core/utils/NumberText.cpp": "the one place numbers are written",
    "core/utils/DateText.cpp": "the one place dates are written",
    "data/api/Api.cpp": "ids in request paths",
    "data/api/ApiException.cpp": "the status code in a diagnostic for the log",
    "data/models/JsonRead.cpp": "a JSON number read into a text as the server wrote it",
    "features/settings/SettingsPageState.cpp": "the device's name sent to the server",
    "features/profile/CvDates.cpp": "a date field's typed form DD.MM.YYYY and the stored ISO date, alike in every language",
    "host": "the host program writes no screen texts",
}

RULES = [
    (re.compile(r"QString::number\s*\("), "QString::number"),
    (re.compile(r"\.toFixed\s*\(|\.toLocale(?:Date|Time)?String\s*\("), "JavaScript number or date text"),
    (re.compile(r"\bQt\.format(?:Date|Time|DateTime)\s*\("), "Qt.formatDate/Time"),
    (re.compile(r"toString\s*\(\s*(?:QStringLiteral\(|u)?\"[^\"]*(?:dd|MM|yy|HH|hh|mm)"), "a date pattern"),
]


def allowed(relative):
    return any(relative == path or relative.startswith(path + "/") for path in ALLOWED)


def main():
    root = Path(sys.argv[1])
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".qml", ".js") or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        if allowed(relative):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            for pattern, what in RULES:
                if pattern.search(line):
                    found.append(f"{relative}:{number}: {what}: {line.strip()}")
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} number or date text(s) written outside NumberText/DateText")
        return 1
    print("every shown number and date goes through NumberText or DateText")
    return 0


if __name__ == "__main__":
    sys.exit(main())
