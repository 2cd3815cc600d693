#!/usr/bin/python3
"""Takes screenshots of every window of the real program under Xvfb, at scale
factors 1 and 2, into docs/screenshots/; the main and farewell windows also
under a dark desktop theme (qt6ct's); and a picture of a printed reading.
Given languages after the program, only those languages' windows. Run it on
an X display, for example:
    xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" scripts/screenshots.py build/app/kzlifepath [vi hi ru ja]"""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import harness  # noqa: E402
from harness import MAIN_CAPTION  # noqa: E402

OUTPUT = os.path.join(HERE, "..", "docs", "screenshots")


def grab(window, name):
    time.sleep(0.4)  # let the window finish painting
    path = os.path.join(OUTPUT, name + ".png")
    subprocess.run(["import", "-window", window, path], check=True)
    return path


def differs(first, second):
    done = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                          capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
    return done.stderr.strip() not in ("0", "")


def shoot(binary, scale):
    suffix = f"{scale}x"
    desktop = harness.Desktop(binary)
    try:
        env = {"QT_SCALE_FACTOR": str(scale)}
        process = desktop.start(**env)
        main = harness.wait_for_window(process, MAIN_CAPTION)
        first_main = grab(main, f"main-{suffix}")

        result = harness.read_a_number(process, main)
        grab(result, f"result-{suffix}")
        harness.press(result, "Return")  # Back

        main = harness.wait_for_window(process, MAIN_CAPTION)
        harness.press(main, "alt+h", "a")
        about = harness.wait_for_window(process, MAIN_CAPTION, other_than=[main])
        grab(about, f"about-{suffix}")
        harness.press(about, "Escape")
        harness.wait_until(lambda: harness.alive_windows(process) == [main])

        farewell = harness.file_exit(process, main)
        grab(farewell, f"farewell-{suffix}")
        harness.press(farewell, "Return")
        process.wait(timeout=5)

        # The other offer label comes on top in about half of all starts.
        for _ in range(20):
            process = desktop.start(**env)
            main = harness.wait_for_window(process, MAIN_CAPTION)
            other = grab(main, f"main-other-offer-{suffix}")
            harness.kill_hard(process)
            if differs(first_main, other):
                break
    finally:
        desktop.close()


def shoot_dark(binary, scale):
    """The main and farewell windows on a desktop with a dark theme."""
    suffix = f"dark-{scale}x"
    desktop = harness.Desktop(binary)
    try:
        process = desktop.start(QT_SCALE_FACTOR=str(scale), **desktop.dark_theme())
        main = harness.wait_for_window(process, MAIN_CAPTION)
        grab(main, f"main-{suffix}")
        farewell = harness.file_exit(process, main)
        grab(farewell, f"farewell-{suffix}")
        harness.kill_hard(process)
    finally:
        desktop.close()


# Other languages: locale, Next's shortcut there, and the scales shot.
LANGUAGES = {
    "de": ("de_DE.UTF-8", "alt+w", (1, 2)),  # "&Weiter"
    "vi": ("vi_VN.UTF-8", "alt+h", (1,)),  # "Tiếp t&heo"
    "hi": ("hi_IN.UTF-8", "alt+n", (1,)),  # "आगे (&N)"
    "ru": ("ru_RU.UTF-8", "alt+Cyrillic_de", (1,)),  # "&Далее"
    "ar": ("ar_EG.UTF-8", "alt+Arabic_alef", (1,)),  # "&التالي"
    "he": ("he_IL.UTF-8", "alt+hebrew_he", (1,)),  # "&הבא"
    "ja": ("ja_JP.UTF-8", "alt+n", (1,)),  # "次へ(&N)"
    "zh_CN": ("zh_CN.UTF-8", "alt+n", (1,)),  # "下一步(&N)"
    "zh_TW": ("zh_TW.UTF-8", "alt+n", (1,)),  # "下一步(&N)"
}

# The right-to-left languages' farewell windows too: File, Exit's keys there.
FILE_EXIT = {
    "ar": ("alt+Arabic_meem", "Arabic_jeem"),  # "ملف (&م)", "خرو&ج"
    "he": ("alt+hebrew_qoph", "hebrew_yod"),  # "&קובץ", "&יציאה"
}
# Languages whose farewell window is shot too, with Back's key there.
FAREWELL = {"ja": "alt+b", "zh_CN": "alt+b", "zh_TW": "alt+b"}  # "(&B)"


def shoot_language(binary, scale, name):
    """The main window and a reading in another language, and for some the
    farewell window."""
    locale, next_key, _ = LANGUAGES[name]
    suffix = f"{name}-{scale}x"
    desktop = harness.Desktop(binary)
    try:
        process = desktop.start(QT_SCALE_FACTOR=str(scale), LANG=locale)
        main = harness.wait_for_window(process, MAIN_CAPTION)
        grab(main, f"main-{suffix}")
        result = harness.read_a_number(process, main, next_key=next_key)
        grab(result, f"result-{suffix}")
        if name in FILE_EXIT:
            harness.press(result, "Return")  # Back
            main = harness.wait_for_window(process, MAIN_CAPTION)
            harness.press(main, *FILE_EXIT[name])
            grab(harness.farewell_after(process, main), f"farewell-{suffix}")
        elif name in FAREWELL:
            harness.press(result, FAREWELL[name])
            main = harness.wait_for_window(process, MAIN_CAPTION)
            grab(harness.file_exit(process, main), f"farewell-{suffix}")
        harness.kill_hard(process)
    finally:
        desktop.close()


def shoot_printed_page(binary):
    """A reading printed to a PDF file through the print dialog, as a picture
    of its first page."""
    desktop = harness.Desktop(binary)
    try:
        home = os.path.join(desktop.root, "home")
        os.makedirs(home)
        # No print server: the dialog offers printing to a file, in the home folder.
        process = desktop.start(HOME=home, CUPS_SERVER=os.path.join(desktop.root, "no-cups.sock"))
        main = harness.wait_for_window(process, MAIN_CAPTION)
        result = harness.read_a_number(process, main)
        harness.press(result, "alt+p")
        dialog = harness.wait_for_window(process, "Print")
        harness.press(dialog, "Return")
        printed = harness.wait_until(lambda: [os.path.join(home, name) for name in os.listdir(home)
                                              if name.endswith(".pdf")])
        if not printed:
            raise RuntimeError("the print dialog wrote no PDF")
        time.sleep(0.5)  # the file is complete once the dialog has gone
        subprocess.run(["pdftoppm", "-png", "-r", "72", "-singlefile", "-f", "1", printed[0],
                        os.path.join(OUTPUT, "printed-page")], check=True)
        harness.kill_hard(process)
    finally:
        desktop.close()


def main():
    binary = os.path.abspath(sys.argv[1])
    os.makedirs(OUTPUT, exist_ok=True)
    only = sys.argv[2:]  # some of the languages alone, if named
    for scale in (1, 2):
        if not only:
            shoot(binary, scale)
            shoot_dark(binary, scale)
        for name, (_, _, scales) in LANGUAGES.items():
            if scale in scales and (not only or name in only):
                shoot_language(binary, scale, name)
    if not only:
        shoot_printed_page(binary)
    print("screenshots in", os.path.normpath(OUTPUT))


if __name__ == "__main__":
    main()
