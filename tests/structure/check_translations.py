#!/usr/bin/env python3
"""Checks that every translatable text in the code has a finished
translation in each language, so a new text cannot ship untranslated; and
that each translation keeps what the program relies on: one shortcut key
where the text has one, its placeholders and its line breaks; and that it
is set as its language sets text: its own quotation marks and no straight
ones, and its spacing around punctuation.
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

# How each language sets text. quotes: its pairs of quotation marks, outer
# first; any other quotation mark is a fault. inside: the space a pair
# wants inside its marks (French « Aide »). before: the space each mark
# wants before it (Russian keeps a dash off the start of a line); of : ; ! ?
# a mark left out takes no space before it at all.
# inverted: the opening mark each closing ! and ? wants (Spanish ¡…! ¿…?).
# fullwidth: Chinese and Japanese punctuate with full-width marks (，。：！？),
# never a half-width one after a character of theirs.
NBSP, NNBSP = "\u00a0", "\u202f"
TYPOGRAPHY = {
    "de": {"quotes": ["„“", "‚‘"]},
    "fr": {"quotes": ["«»", "“”"], "inside": {"«»": NBSP},
           "before": {":": NBSP, ";": NNBSP, "!": NNBSP, "?": NNBSP}},
    "es": {"quotes": ["«»", "“”"], "inverted": {"¡": "!", "¿": "?"}},
    "pt_BR": {"quotes": ["“”", "‘’"]},
    "it": {"quotes": ["«»", "“”"]},
    "ru": {"quotes": ["«»", "„“"], "before": {"—": NBSP}},
    "vi": {"quotes": ["“”", "‘’"]},
    "hi": {"quotes": ["“”", "‘’"]},
    "ar": {"quotes": ["«»", "“”"]},
    "he": {"quotes": ["„”", "‚’"]},
    "ja": {"quotes": ["「」", "『』"], "fullwidth": True},
    "zh_CN": {"quotes": ["“”", "‘’"], "fullwidth": True},
    "zh_TW": {"quotes": ["「」", "『』"], "fullwidth": True},
}
QUOTATION_MARKS = "\"'«»„“”‚‘’‹›「」『』"
# Han, kana and the CJK marks.
CJK = "\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff01-\uff60"
SPACED_MARKS = ":;!?"


def quotation_marks(text, pairs):
    """The quotation marks in a text, in order. A typographic apostrophe
    after a letter (l’argent, un po’) is none, unless it closes a ‘ the
    language opened."""
    marks, open_single = [], False
    for at, char in enumerate(text):
        if char == "’" and at and text[at - 1].isalnum() and (not open_single or text[at + 1:at + 2].isalnum()):
            continue
        if char in QUOTATION_MARKS:
            marks.append(char)
            if char in "‘’":
                open_single = char == "‘" and "‘’" in pairs
    return marks


def typography_faults(language, source, text):
    """Where a translation breaks its language's rules of setting text."""
    rules = TYPOGRAPHY.get(language)
    if rules is None:
        return [f"no rules of typography for {language}: add them to TYPOGRAPHY"]
    faults = []
    for straight in "\"'":
        if straight in text:
            faults.append(f"straight {straight} (typographic marks only)")
    pairs = rules["quotes"]
    marks = [mark for mark in quotation_marks(text, pairs) if mark not in "\"'"]
    for mark in marks:
        if not any(mark in pair for pair in pairs):
            faults.append(f"{mark} is no quotation mark of the language (wants {' '.join(pairs)})")
    for opening, closing in pairs:
        run = "".join(mark for mark in marks if mark in (opening, closing))
        if run != (opening + closing) * (len(run) // 2) or len(run) % 2:
            faults.append(f"unpaired {opening}{closing}")
    if re.search(r'"[^"]+"', source) and '"' not in text and not any(pair[0] in text for pair in pairs):
        faults.append("the quotation of the source is lost")
    for pair, space in rules.get("inside", {}).items():
        opening, closing = pair
        for at, char in enumerate(text):
            if char == opening and text[at + 1:at + 2] != space or char == closing and text[at - 1:at] != space:
                faults.append(f"{char} wants {space!r} inside")
    before = rules.get("before", {})
    for at, char in enumerate(text):
        if char not in SPACED_MARKS and char not in before or at == 0:
            continue
        wanted, found = before.get(char, ""), text[at - 1]
        if wanted and found != wanted:
            faults.append(f"{char} wants {wanted!r} before it, has {found!r}")
        elif not wanted and found.isspace():
            faults.append(f"{char} wants no space before it, has {found!r}")
    if rules.get("fullwidth"):
        for mark in re.findall(f"[{CJK}]([,.:;!?])", text):
            faults.append(f"half-width {mark} after a CJK character (full-width marks only)")
    for opening, closing in rules.get("inverted", {}).items():
        if text.count(opening) != text.count(closing):
            faults.append(f"{closing} wants its {opening}")
    return faults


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
                    *(str(ROOT / folder) for folder in ("core", "lifepath", "web", "print", "ui", "app")),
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
        problems += [f"{where}: {fault}" for fault in typography_faults(language, source, text)]


def store_texts():
    """What a desktop and a software centre show of the program, per
    language: {language: {what: text}}, English under None."""
    found = {}
    desktop = (ROOT / "packaging" / "lifepathnumber.desktop.in").read_text(encoding="utf-8")
    for key, language, text in re.findall(r"^(GenericName|Comment|Keywords)(?:\[(\w+)\])?=(.*)$", desktop, re.M):
        found.setdefault(language or None, {})[f"desktop {key}"] = text
    metainfo = ET.parse(ROOT / "packaging" / "lifepathnumber.metainfo.xml.in").getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for number, element in enumerate(metainfo.iter()):
        if element.tag in ("summary", "p", "caption"):
            text = re.sub(r"[ \n]+", " ", element.text).strip()
            found.setdefault(element.get(lang), {})[f"metainfo {element.tag} {number}"] = text
    return found


# The desktop entry and the metainfo speak every shipped language, in as
# many texts as English and set by the same rules.
store = store_texts()
for language in sorted(LANGUAGES):
    texts = store.get(language, {})
    if len(texts) != len(store[None]):
        problems.append(f"{language}: the desktop entry and the metainfo have {len(texts)} texts, "
                        f"English {len(store[None])}")
    for what, text in texts.items():
        # A list of keywords is separated by semicolons, not punctuated with them.
        for item in text.split(";") if what.endswith("Keywords") else [text]:
            problems += [f"{language}: {what}: {fault}" for fault in typography_faults(language, "", item)]

for problem in problems:
    print(problem)
print(f"{len(in_code)} texts in the code, {len(files)} languages, {len(problems)} problems")
sys.exit(1 if problems else 0)
