#!/usr/bin/env python3
"""Writes the installer's languages: NSIS's language file for each language
the program ships (English first, the fallback), the Start-menu entry's
comment from the desktop entry and the installer's own texts, so that the
installer speaks the language Windows is shown in.

Usage: installer_languages.py LANGUAGES.txt INSTALLER-TEXTS.txt DESKTOP-ENTRY OUTPUT.nsh"""

import re
import sys

# The name of NSIS's language file for each of the program's languages.
NSIS_LANGUAGE = {
    "en": "English", "de": "German", "es": "Spanish", "fr": "French", "hi": "Hindi", "it": "Italian",
    "pt_BR": "PortugueseBR", "ru": "Russian", "vi": "Vietnamese", "ar": "Arabic", "he": "Hebrew",
    "zh_CN": "SimpChinese", "zh_TW": "TradChinese", "ja": "Japanese",
}


def shipped(path):
    with open(path, encoding="utf-8") as f:
        return ["en"] + [line.strip() for line in f if line.strip() and not line.startswith("#")]


def table(path):
    texts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                language, text = line.rstrip("\n").split("\t", 1)
                texts[language] = text
    return texts


def comments(path):
    found = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            match = re.match(r"^Comment(?:\[([^\]]+)\])?=(.*)$", line.rstrip("\n"))
            if match:
                found[match.group(1) or "en"] = match.group(2)
    return found


def nsis(text):
    return '"' + text.replace("$", "$$").replace('"', '$\\"').replace("{product}", "${PRODUCT}") + '"'


def main():
    languages_path, texts_path, desktop_path, output = sys.argv[1:5]
    running, comment = table(texts_path), comments(desktop_path)
    lines = ["; Written by installer_languages.py from the program's languages."]
    for language in shipped(languages_path):
        if language not in NSIS_LANGUAGE or language not in running:
            raise SystemExit(f"installer_languages.py: no installer language or texts for {language}")
        lines.append(f'!insertmacro MUI_LANGUAGE "{NSIS_LANGUAGE[language]}"')
    for language in shipped(languages_path):
        constant = "${LANG_" + NSIS_LANGUAGE[language].upper() + "}"
        lines.append(f"LangString RUNNING {constant} {nsis(running[language])}")
        lines.append(f"LangString COMMENT {constant} {nsis(comment.get(language, comment['en']))}")
    with open(output, "w", encoding="utf-8-sig") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
