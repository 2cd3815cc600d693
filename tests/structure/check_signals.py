#!/usr/bin/env python3
"""Checks that the maintainers' guide names every signal the program declares.

Every Class::signal in a Q_SIGNALS (or signals) section of a header in the
program's folders must be in one of the guide's two signal tables: the
windows' signals with what Program does with them, and the signals that stay
below Program. A signal declared and in neither table is missing; one in a
table and declared nowhere is stale.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
GUIDE = ROOT / "docs" / "maintainers-guide.md"
FOLDERS = ("core", "lifepath", "web", "print", "ui", "app")
# The header rows of the two tables, as the guide writes them.
TABLES = ("| window | signals | what `Program` does |", "| class | signals | who connects them |")

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{")
SECTION = re.compile(r"^\s*(?:Q_SIGNALS|signals)\s*:", re.M)
SECTION_END = re.compile(r"^\s*(?:public|protected|private)\b[^:\n]*:|^\s*(?:Q_SIGNALS|signals)\s*:|^\s*\}\s*;", re.M)
SIGNAL = re.compile(r"\bvoid\s+(\w+)\s*\(")


def declared():
    """Class::signal for every signal in the program's headers, with its header."""
    found = {}
    for folder in FOLDERS:
        for header in sorted((ROOT / folder).rglob("*.h")):
            text = COMMENT.sub("", header.read_text(encoding="utf-8"))
            for section in SECTION.finditer(text):
                owners = [c.group(1) for c in CLASS.finditer(text, 0, section.start())]
                if not owners:
                    sys.exit(f"{header.relative_to(ROOT)}: a signals section outside a class")
                end = SECTION_END.search(text, section.end())
                body = text[section.end() : end.start() if end else len(text)]
                for name in SIGNAL.findall(body):
                    found[f"{owners[-1]}::{name}"] = header.relative_to(ROOT)
    return found


def documented():
    """Class::signal for every signal the guide's tables name."""
    lines = GUIDE.read_text(encoding="utf-8").splitlines()
    found = set()
    for heading in TABLES:
        if heading not in lines:
            sys.exit(f"{GUIDE.relative_to(ROOT)}: no table headed {heading}")
        owner = None
        for row in lines[lines.index(heading) + 2 :]:
            if not row.startswith("|"):
                break
            cells = [cell.strip() for cell in row.strip("|").split("|")]
            if cells[0]:
                owner = cells[0].strip("`")
            for name in re.findall(r"`(\w+)\(", cells[1]):
                found.add(f"{owner}::{name}")
    return found


signals = declared()
if not signals:
    sys.exit("no signal found in the headers: the check reads nothing")
tables = documented()
missing = sorted(set(signals) - tables)
stale = sorted(tables - set(signals))
for name in missing:
    print(f"missing from {GUIDE.relative_to(ROOT)}: {name}, declared in {signals[name]}")
for name in stale:
    print(f"stale in {GUIDE.relative_to(ROOT)}: {name}, declared in no header")
if missing or stale:
    sys.exit(1)
