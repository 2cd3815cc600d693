#!/usr/bin/env python3
"""Checks that every translatable text in the code has a finished
translation in each language, so a new text cannot ship untranslated; and
that each translation keeps what the program relies on: one shortcut key
where the text has one, its placeholders and its line breaks.
Usage: check_translations.py SOURCE-DIR LUPDATE"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(sys.argv[1])
LUPDATE = sys.argv[2]
MNEMONIC = re.compile(r"&[^& ]")


def text_of(element):
    """An element's text, with the bytes lupdate writes as elements."""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            parts.append(chr(int(child.get("value").lstrip("x"), 16)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            found[(name, text_of(message.find("source")))] = message.find("translation")
    return found


# The shipped languages, from the one list the build reads too.
LANGUAGES = {line.strip() for line in (ROOT / "translations" / "languages.txt").read_text().splitlines()
             if line.strip() and not line.startswith("#")}

with tempfile.TemporaryDirectory() as scratch:
    current = pathlib.Path(scratch) / "current.ts"
    subprocess.run([LUPDATE, "-silent", "-locations", "none", "-no-obsolete",
                    *(str(ROOT / folder) for folder in ("core", "lifepath", "web", "ui", "app")),
                    "-ts", str(current)], check=True)
    in_code = messages(current)

problems = []
files = {path.stem.split("_", 1)[1]: path for path in (ROOT / "translations").glob("kzlifepath_*.ts")}
if set(files) != LANGUAGES:
    problems.append(f"translations for {sorted(files)}, wanted {sorted(LANGUAGES)}")
for language, path in sorted(files.items()):
    translated = messages(path)
    for (context, source) in in_code:
        where = f"{language}: {context}: {source[:50]!r}"
        translation = translated.get((context, source))
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{where}: not translated")
            continue
        text = text_of(translation)
        if not text.strip():
            problems.append(f"{where}: empty")
        if MNEMONIC.search(source) and len(MNEMONIC.findall(text)) != 1:
            problems.append(f"{where}: wants exactly one shortcut key, has {text!r}")
        for token in ("%1", "\n"):
            if source.count(token) != text.count(token):
                problems.append(f"{where}: {token!r} not kept")

for problem in problems:
    print(problem)
print(f"{len(in_code)} texts in the code, {len(files)} languages, {len(problems)} problems")
sys.exit(1 if problems else 0)
