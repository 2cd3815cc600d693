"""The Windows build end to end under Wine, on the test's X display: the
real .exe, then the installer. Usage: test_wine.py PROGRAM.exe INSTALLER.exe"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
import test_print  # noqa: E402

PROGRAM = None
INSTALLER = None
HERE = os.path.dirname(os.path.abspath(__file__))
REMINDER_KEY = r"HKCU\Software\KZSoftware\KZLifePathNumber\UpdateReminder"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.kzsoftworks.LifePathNumber"
PRODUCT = "KZ Life Path Number"


class Wine:
    """A Wine prefix of the test's own, with a stand-in xdg-open on PATH that
    records the addresses Wine hands to the desktop."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="kz-wine-")
        self.prefix = os.path.join(self.root, "prefix")
        self.bin, self.opened_log = harness.stand_in_opener(self.root)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        PATH=self.bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"), LANG="C.UTF-8")
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        subprocess.run([os.path.join(HERE, "wine-prefix.sh"), self.prefix], env=self.env, check=True, timeout=300)
        self.processes = []

    def start(self, *command):
        process = subprocess.Popen(["wine", *command], env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def run(self, *command, timeout=120):
        return subprocess.run(["wine", *command], env=self.env, capture_output=True, text=True, timeout=timeout,
                              stdin=subprocess.DEVNULL)

    def reg_query(self, key, value=None):
        command = ["reg", "query", key] + (["/v", value] if value else [])
        return self.run(*command)

    def windows_path(self, *parts):
        return os.path.join(self.prefix, "drive_c", *parts)

    def opened(self):
        return harness.recorded(self.opened_log)

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait(timeout=10)
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
        shutil.rmtree(self.root, ignore_errors=True)


def window(name, timeout=60.0):
    found = harness.wait_until(lambda: harness.xdotool("search", "--onlyvisible", "--name", "^" + name + "$"),
                               timeout)
    if not found:
        raise AssertionError(f"no visible window '{name}'")
    return found[0]


def gone(name, timeout=30.0):
    return harness.wait_until(
        lambda: not harness.xdotool("search", "--onlyvisible", "--name", "^" + name + "$"), timeout)


def leave(process, main):
    """File, Exit, then Exit on the farewell window, by the keyboard."""
    harness.press(main, "alt+f")
    harness.xdotool("key", "--clearmodifiers", "x")
    farewell = harness.wait_until(lambda: [w for w in harness.xdotool(
        "search", "--onlyvisible", "--name", "^" + harness.MAIN_CAPTION + "$") if w != main], 30)
    if not farewell:
        raise AssertionError("no farewell window")
    harness.press(farewell[0], "Return")
    return process.wait(timeout=60)


class ProgramUnderWine(unittest.TestCase):
    def setUp(self):
        self.wine = Wine()

    def tearDown(self):
        self.wine.close()

    def test_reads_a_number_keeps_one_copy_stores_its_date_and_leaves_cleanly(self):
        first = self.wine.start(PROGRAM)
        main = window(harness.MAIN_CAPTION)
        # A second copy is refused in words and ends; the first keeps going.
        second = self.wine.start(PROGRAM)
        box = window(harness.APP_TITLE)
        harness.press(box, "Return")
        self.assertEqual(second.wait(timeout=60), 0)
        self.assertIsNone(first.poll())

        # The forum link, seven Tabs on from the first name box where the
        # focus starts, opens its page through Wine's hand-off to the
        # desktop, which writes the bare host with a closing slash.
        harness.press(main, *["Tab"] * 7, "Return")
        opened = harness.wait_until(self.wine.opened, timeout=30)
        self.assertEqual(opened, ["https://www.kzsoftworks.example/"])

        harness.press(main, "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
                      "shift+Tab")
        harness.xdotool("type", "ann")
        harness.press(main, "Tab", "Tab")
        harness.xdotool("type", "lee")
        harness.press(main, "alt+n")
        result = window(harness.RESULT_CAPTION)
        harness.press(result, "alt+b")
        self.assertTrue(gone(harness.RESULT_CAPTION))
        main = window(harness.MAIN_CAPTION)

        self.assertEqual(leave(first, main), 0)
        stored = self.wine.reg_query(REMINDER_KEY, "LastReminderDate").stdout
        self.assertIn("REG_SZ", stored)
        self.assertIn(time.strftime("%Y-%m-%d"), stored)


class PrintUnderWine(unittest.TestCase):
    """The Windows print dialog, as Wine gives it, on a print server of the
    test's own, which Wine reaches through CUPS_SERVER."""

    def setUp(self):
        self.server = test_print.PrintServer(os.path.join(tempfile.mkdtemp(prefix="kz-wine-cups-"), "cups"))
        error = self.server.start()
        if error:
            self.server.stop()
            self.skipTest("no print server could run here: " + error)
        self.wine = Wine()
        self.wine.env["CUPS_SERVER"] = self.server.socket

    def tearDown(self):
        self.wine.close()
        self.server.stop()
        shutil.rmtree(os.path.dirname(self.server.root), ignore_errors=True)

    def test_print_reaches_the_chosen_printer_and_cancel_sends_nothing(self):
        self.wine.start(PROGRAM)
        main = window(harness.MAIN_CAPTION)
        harness.press(main, "a", "n", "n", "Tab", "Tab", "l", "e", "e", "alt+n")
        result = window(harness.RESULT_CAPTION)

        harness.press(result, "alt+p")
        harness.press(window("Print"), "Escape")
        self.assertTrue(gone("Print"))
        time.sleep(1)
        self.assertEqual(self.server.jobs(), [])

        # The printer list has the focus: its printer by its first letter, then OK.
        harness.press(result, "alt+p")
        harness.press(window("Print"), test_print.PRINTER[0].lower(), "Return")
        self.assertTrue(harness.wait_until(self.server.jobs, timeout=60), self.server.log_tail())
        self.assertEqual([job.rsplit("-", 1)[0] for job in self.server.jobs()], [test_print.PRINTER])
        printed = harness.wait_until(self.server.printed, timeout=60)
        self.assertTrue(printed, self.server.log_tail())
        self.assertTrue(harness.wait_until(
            lambda: "Your Duda Zizi Zadura is:" in test_print.pdf_text(printed[0]), timeout=30))
        self.assertRegex(test_print.pdf_text(printed[0]),
                         r"^KZ Duda Zizi Zadura ANN LEE .*1900 (\d+) Your Duda Zizi Zadura is: \1 "
                         r"This is one of the most important numbers\. ")
        self.assertEqual(harness.xdotool("search", "--onlyvisible", "--name", "^" + harness.RESULT_CAPTION + "$"),
                         [result])


class InstallerUnderWine(unittest.TestCase):
    def setUp(self):
        self.wine = Wine()

    def tearDown(self):
        self.wine.close()

    def installed(self, *parts):
        return self.wine.windows_path("users", os.environ.get("USER", "root"), "AppData", "Local", "Programs",
                                      PRODUCT, *parts)

    def start_menu_entry(self):
        return self.wine.windows_path("users", os.environ.get("USER", "root"), "AppData", "Roaming", "Microsoft",
                                      "Windows", "Start Menu", "Programs", PRODUCT + ".lnk")

    def test_silent_install_starts_and_silent_uninstall_leaves_nothing_of_its_own(self):
        self.assertEqual(self.wine.run(INSTALLER, "/S").returncode, 0)
        self.assertTrue(os.path.isfile(self.installed("kzlifepath.exe")))
        self.assertTrue(os.path.isfile(self.installed("uninstall.exe")))
        self.assertTrue(os.path.isfile(self.start_menu_entry()))
        entry = self.wine.reg_query(UNINSTALL_KEY).stdout
        for value in ("DisplayName", "DisplayVersion", "Publisher", "DisplayIcon", "UninstallString",
                      "EstimatedSize"):
            self.assertIn(value, entry)
        self.assertIn(PRODUCT, entry)

        process = self.wine.start(self.installed("kzlifepath.exe"))
        main = window(harness.MAIN_CAPTION)
        self.assertEqual(leave(process, main), 0)

        # The uninstaller copies itself away and runs from there.
        self.assertEqual(self.wine.run(self.installed("uninstall.exe"), "/S").returncode, 0)
        self.assertTrue(harness.wait_until(lambda: not os.path.exists(self.installed()), timeout=60))
        self.assertFalse(os.path.exists(self.start_menu_entry()))
        self.assertNotEqual(self.wine.reg_query(UNINSTALL_KEY).returncode, 0)
        # The user's settings stay.
        self.assertEqual(self.wine.reg_query(REMINDER_KEY, "LastReminderDate").returncode, 0)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    INSTALLER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
