"""The real program in each of its languages, as the desktop's locale picks
it, read back over the accessibility bus. The expected texts come from the
translation sources themselves; the C locale must give the English texts
exactly. Run inside a D-Bus session on an X display:
    dbus-run-session -- test_languages.py PATH-TO-PROGRAM"""

import os
import re
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from accessible import AccessibilityBus, find, find_all, place_keyboard, press, text_of  # noqa: E402

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def shipped_languages():
    """The languages the program ships, as translations/languages.txt lists them."""
    with open(os.path.join(TRANSLATIONS, "languages.txt")) as listing:
        return [code for code in (line.split("#", 1)[0].strip() for line in listing) if code]


# Where the language's main country is not written as the language is.
COUNTRY = {"vi": "VN", "hi": "IN", "ar": "EG", "he": "IL", "ja": "JP"}


def locale_of(language):
    """The locale a desktop in that language sets: de_DE.UTF-8 for de,
    vi_VN.UTF-8 for vi, and pt_BR.UTF-8 for pt_BR, which names its country
    already."""
    if "_" in language:
        return language + ".UTF-8"
    return f"{language}_{COUNTRY.get(language, language.upper())}.UTF-8"


# Locale to language; English is the C locale's. Portugal's Portuguese has
# no translation of its own and reads Brazil's, not English.
LOCALES = {"C.UTF-8": None, **{locale_of(language): language for language in shipped_languages()},
           "pt_PT.UTF-8": "pt_BR"}


# How each language names January and November in the month list, and the
# order its readers write a date in (day, month, year): the program takes
# both from the locale. English keeps its designed month, day, year.
READERS = {
    None: ("January", "November", "mdy"),
    "de": ("Januar", "November", "dmy"),
    "fr": ("janvier", "novembre", "dmy"),
    "es": ("enero", "noviembre", "dmy"),
    "pt_BR": ("janeiro", "novembro", "dmy"),
    "it": ("gennaio", "novembre", "dmy"),
    "ru": ("январь", "ноябрь", "dmy"),
    "vi": ("Tháng 1", "Tháng 11", "dmy"),
    "hi": ("जनवरी", "नवंबर", "dmy"),
    "ar": ("يناير", "نوفمبر", "dmy"),
    "he": ("ינואר", "נובמבר", "dmy"),
    "ja": ("1月", "11月", "ymd"),
    "zh_CN": ("1月", "11月", "ymd"),
    "zh_TW": ("1月", "11月", "ymd"),
}

# Where the readers write the family name first, its box stands first and
# the given name's last.
FAMILY_NAME_FIRST = {"ja", "zh_CN", "zh_TW"}


# The digits each language's lists and reading are written in, where they are
# not the ones English writes: Egypt's Arabic writes Arabic-Indic digits.
DIGITS = {"ar": "٠١٢٣٤٥٦٧٨٩"}


def in_digits(language, number):
    """A number as the language writes it."""
    return "".join(DIGITS[language][int(d)] if language in DIGITS else d for d in str(number))


def texts(language):
    """English text to what the program should show in the language."""
    if language is None:
        return lambda source: source
    table = {}
    for message in ET.parse(os.path.join(TRANSLATIONS, f"kzlifepath_{language}.ts")).iter("message"):
        table[message.find("source").text] = message.find("translation").text
    return lambda source: table[source]


def plain(caption):
    """A caption as a screen reader speaks it: without its shortcut marker."""
    return re.sub(r"&(?=[^& ])", "", caption)


class LanguageTest(AccessibilityBus):
    def test_each_language_from_the_locale(self):
        for locale, language in LOCALES.items():
            with self.subTest(locale):
                try:
                    self.check(locale, texts(language), *READERS[language], language=language)
                finally:
                    self.desktop.close()
                    self.setUp()

    def check(self, locale, tr, january, november, order, language=None):
        process = self.desktop.start(LANG=locale)
        main_id = harness.wait_for_window(process, harness.MAIN_CAPTION)
        app = self.application(process)
        main = self.window(app, harness.MAIN_CAPTION)

        # The month list and Next, in the language.
        months = [box for box in find_all(main, "combo box") if box.name == tr("Month of birth")]
        self.assertEqual(len(months), 1)
        self.assertEqual(text_of(months[0]), january)
        # The lists in the order the language writes a date.
        heard = [box.name for box in find_all(main, "combo box")]
        lists = {"d": tr("Day of birth"), "m": tr("Month of birth"), "y": tr("Year of birth")}
        self.assertEqual([name for name in heard if name in lists.values()], [lists[field] for field in order])
        next_button = self.control(main, "push button", plain(tr("&Next")))

        # A validation message, in a box of the program's own.
        next_button.queryComponent().grabFocus()
        harness.focus(main_id)
        harness.xdotool("key", "Return")
        box = harness.wait_for_window(process, harness.APP_TITLE)
        shown = harness.wait_until(lambda: find(app, "label", tr("Please Enter Your First Name")))
        self.assertIsNotNone(shown, f"no message '{tr('Please Enter Your First Name')}'")
        harness.press(box, "Return")
        harness.wait_until(lambda: not harness.visible_windows(process, harness.APP_TITLE))

        # The reading for 29 November 1999: the lists are set by position.
        self.control(main, "text", tr("First Name")).queryEditableText().setTextContents("ANN")
        self.control(main, "text", tr("Last Name")).queryEditableText().setTextContents("LEE")
        # From the name box seen last, Tab into each list and pick by position.
        last_seen = tr("First Name") if language in FAMILY_NAME_FIRST else tr("Last Name")
        place_keyboard(main_id, self.control(main, "text", last_seen))
        # 1999 typed, or where the year is written in other digits, counted
        # up from the last year: xdotool binds a digit the keyboard lacks to
        # a spare key for the moment, and the program may read that too late.
        year_keys = ["Tab", "End", *["Up"] * (2050 - 1999)] if language in DIGITS else ["Tab", "1", "9", "9", "9"]
        keys_of = {"m": ["Tab", "End", "Up"], "d": ["Tab", "End", "Up", "Up"], "y": year_keys}
        for keys in (keys_of[field] for field in order):
            harness.xdotool("key", "--delay", "60", *keys)
            time.sleep(0.6)  # longer than the lists' typing interval
        self.assertEqual(text_of(months[0]), november)
        press(next_button)
        result = self.window(app, harness.RESULT_CAPTION)
        reading = text_of(self.control(result, "text", tr("Your reading")))
        heading = tr("Your Duda Zizi Zadura is: ") + in_digits(language, 5)
        self.assertTrue(reading.startswith(heading + "\n\n"), reading[:80])
        english = texts(None)
        for paragraph_start in ("This is one of the most important numbers.",
                                "Generally people with 5 are very multitalented"):
            source = next(s for s in self.sources() if s.startswith(paragraph_start))
            self.assertIn(tr(source), reading)
            self.assertEqual(tr(source) == english(source), tr is english or locale == "C.UTF-8")

        # The farewell window's texts.
        press(self.control(result, "push button", plain(tr("&Back"))))
        main = self.window(app, harness.MAIN_CAPTION)
        press(self.control(main, "menu item", plain(tr("E&xit"))))
        farewell = self.farewell(app, plain(tr("Refer A Friend &Now")))
        supports = {tr(s) for s in self.sources() if "Runeforum" in s and "regularly" in s}
        self.assertEqual(len(supports), 4)
        labels = {node.name for node in find_all(farewell, "label")}
        self.assertTrue(supports & labels, labels)
        self.control(farewell, "link", tr("Click Here To Visit Zelvora"))
        press(self.control(farewell, "push button", plain(tr("E&xit"))))
        self.assert_ends(process, within=5)

    @staticmethod
    def sources():
        return [m.find("source").text
                for m in ET.parse(os.path.join(TRANSLATIONS, "kzlifepath_de.ts")).iter("message")]


if __name__ == "__main__":
    harness.run()
