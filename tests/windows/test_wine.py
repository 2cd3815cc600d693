"""The Windows build end to end under Wine, on the test's X display: the
real .exe, then the installer, the relink kit and the signatures, for users
as they are: at several display scales, in another language, with letters
and a space in their name.
Usage: test_wine.py PROGRAM.exe INSTALLER.exe RELINK-KIT.zip QT-PREFIX INSTALLER.nsi"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402
import test_print  # noqa: E402

PROGRAM = INSTALLER = RELINK_KIT = QT_PREFIX = INSTALLER_SCRIPT = None
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "..", "..")
# Windows' display scale, as the LogPixels a user's choice in Settings writes.
DPI_OF_SCALE = {1.0: 96, 1.25: 120, 1.5: 144, 2.0: 192}
# A user whose name, and so whose profile folder, has letters beyond ASCII
# and a space.
JUERGEN = "jürgen müller"
REMINDER_KEY = r"HKCU\Software\KZSoftware\KZLifePathNumber\UpdateReminder"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.kzsoftworks.LifePathNumber"
PRODUCT = "KZ Life Path Number"


class Wine:
    """A Wine prefix of the test's own, with a stand-in xdg-open on PATH that
    records the addresses Wine hands to the desktop. The user's name and
    locale are Wine's Windows user and display language; the locale is
    compiled into a folder of the test's own, as a machine without it
    installed still has the test."""

    def __init__(self, user=None, locale=None):
        self.root = tempfile.mkdtemp(prefix="kz-wine-")
        self.prefix = os.path.join(self.root, "prefix")
        self.user = user or os.environ.get("USER", "root")
        self.bin, self.opened_log = harness.stand_in_opener(self.root)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        PATH=self.bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"), LANG="C.UTF-8",
                        USER=self.user, LOGNAME=self.user)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        if locale:
            locales = os.path.join(self.root, "locales")
            language, charset = locale.split(".")
            os.makedirs(locales)
            subprocess.run(["localedef", "-i", language, "-f", charset, os.path.join(locales, locale)], check=True,
                           capture_output=True, timeout=60)
            self.env.update(LANG=locale, LOCPATH=locales)
        subprocess.run([os.path.join(HERE, "wine-prefix.sh"), self.prefix], env=self.env, check=True, timeout=300)
        self.processes = []

    def scale(self, factor):
        """The display scale for programs started from now on."""
        result = self.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                          "/d", str(DPI_OF_SCALE[factor]), "/f")
        assert result.returncode == 0, result.stderr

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


def leave(process, main, language=None):
    """File, Exit, then Exit on the farewell window, by the keyboard, with the
    language's keys."""
    file_menu, exit_entry = ((translation(language, "&File"), translation(language, "E&xit")) if language
                             else ("&File", "E&xit"))
    harness.press(main, shortcut(file_menu))
    harness.xdotool("key", "--clearmodifiers", shortcut(exit_entry).split("+")[1])
    farewell = harness.wait_until(lambda: [w for w in harness.xdotool(
        "search", "--onlyvisible", "--name", "^" + harness.MAIN_CAPTION + "$") if w != main], 30)
    if not farewell:
        raise AssertionError("no farewell window")
    harness.press(farewell[0], "Return")
    return process.wait(timeout=60)


def size_of(window_id):
    """The window's size on the display, in pixels."""
    shape = dict(line.split("=", 1) for line in harness.xdotool("getwindowgeometry", "--shell", window_id))
    return int(shape["WIDTH"]), int(shape["HEIGHT"])


def translation(language, source):
    tree = ET.parse(os.path.join(SOURCE, "translations", f"kzlifepath_{language}.ts"))
    for message in tree.iter("message"):
        if message.find("source").text == source:
            return message.find("translation").text
    raise KeyError(source)


def shortcut(caption):
    """alt and the letter a caption marks with &."""
    return "alt+" + re.search(r"&([^& ])", caption).group(1).lower()


def copied_reading(result):
    """The reading's text, copied from the result window by the keyboard as a
    user copies it (Tab from Back into the text, select all, copy)."""
    harness.press(result, "Tab", "ctrl+a", "ctrl+c")
    return harness.wait_until(lambda: harness.tool("xclip", "-o", "-selection", "clipboard").strip(), timeout=10)


def install(wine, installer=None):
    result = wine.run(installer or INSTALLER, "/S", timeout=180)
    assert result.returncode == 0, result


def installed(wine, *parts):
    return wine.windows_path("users", wine.user, "AppData", "Local", "Programs", PRODUCT, *parts)


def make_installer(output, program, version=None, env=None):
    """The build's installer script run again: another program, version or
    signing environment."""
    build = os.path.dirname(INSTALLER)
    command = ["makensis", "-V2", "-NOCD", f"-DPROGRAM={program}", f"-DICON={build}/app/kzlifepath.ico",
               f"-DNOTICES={build}/licences", f"-DLANGUAGES={os.path.dirname(INSTALLER_SCRIPT)}/languages.nsh",
               f"-DSIGN={SOURCE}/packaging/windows/sign.sh", f"-DOUTPUT={output}"]
    command += [f"-DVERSION={version}"] if version else []
    subprocess.run(command + [INSTALLER_SCRIPT], check=True, capture_output=True, env=env, timeout=300)


class ProgramUnderWine(unittest.TestCase):
    def setUp(self):
        self.wine = Wine()

    def tearDown(self):
        self.wine.close()

    def test_answers_its_options_on_the_streams_it_was_given(self):
        # Started with its output taken, as from a terminal or a script: the
        # answers are written there and no window opens.
        cases = [(["--version"], 0, "stdout", r"^kzlifepath \d+\.\d+"),
                 (["--help"], 0, "stdout", r"--version"),
                 (["--bogus"], 2, "stderr", r"bogus")]
        for arguments, status, stream, expected in cases:
            with self.subTest(arguments):
                answer = self.wine.run(PROGRAM, *arguments, timeout=60)
                self.assertEqual(answer.returncode, status, answer.stderr)
                self.assertRegex(getattr(answer, stream), re.compile(expected, re.M))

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
        return installed(self.wine, *parts)

    def start_menu_entry(self):
        return self.wine.windows_path("users", self.wine.user, "AppData", "Roaming", "Microsoft",
                                      "Windows", "Start Menu", "Programs", PRODUCT + ".lnk")

    def test_silent_install_starts_and_silent_uninstall_leaves_nothing_of_its_own(self):
        self.assertEqual(self.wine.run(INSTALLER, "/S").returncode, 0)
        for name in ("kzlifepath.exe", "uninstall.exe", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"):
            self.assertTrue(os.path.isfile(self.installed(name)), name)
        self.assertTrue(os.path.isfile(self.start_menu_entry()))
        entry = self.wine.reg_query(UNINSTALL_KEY).stdout
        for value in ("DisplayName", "DisplayVersion", "Publisher", "DisplayIcon", "UninstallString",
                      "EstimatedSize"):
            self.assertIn(value, entry)
        self.assertIn(PRODUCT, entry)

        process = self.wine.start(self.installed("kzlifepath.exe"))
        main = window(harness.MAIN_CAPTION)
        self.assertEqual(leave(process, main), 0)
        # Help, Licenses opens the notices installed beside the program. (Wine
        # gives no window the keyboard after Notepad closes, without a window
        # manager: this copy is ended by the test.)
        process = self.wine.start(self.installed("kzlifepath.exe"))
        harness.press(window(harness.MAIN_CAPTION), "alt+h", "l")
        harness.close_box(window("THIRD-PARTY-NOTICES.txt - Notepad"))
        self.assertTrue(gone("THIRD-PARTY-NOTICES.txt - Notepad"))
        process.kill()
        process.wait(timeout=30)

        # The uninstaller copies itself away and runs from there.
        self.assertEqual(self.wine.run(self.installed("uninstall.exe"), "/S").returncode, 0)
        self.assertTrue(harness.wait_until(lambda: not os.path.exists(self.installed()), timeout=60))
        self.assertFalse(os.path.exists(self.start_menu_entry()))
        self.assertNotEqual(self.wine.reg_query(UNINSTALL_KEY).returncode, 0)
        # The user's settings stay.
        self.assertEqual(self.wine.reg_query(REMINDER_KEY, "LastReminderDate").returncode, 0)


    def uninstall_entries(self):
        listing = self.wine.reg_query(r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall").stdout
        entries = [line.strip() for line in listing.splitlines()
                   if line.strip().startswith("HKEY") and not line.strip().endswith("\\Uninstall")]
        return [entry for entry in entries if PRODUCT in self.wine.reg_query(entry, "DisplayName").stdout]

    def test_a_newer_version_replaces_the_program_while_it_runs_and_keeps_the_settings(self):
        root = tempfile.mkdtemp(prefix="kz-newer-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        # The newer build: other bytes (Windows ignores what follows the
        # image) and another version.
        newer = os.path.join(root, "kzlifepath.exe")
        shutil.copyfile(PROGRAM, newer)
        with open(newer, "ab") as program:
            program.write(b"a later build")
        newer_installer = os.path.join(root, "newer-setup.exe")
        make_installer(newer_installer, newer, version="99.0")

        install(self.wine)
        process = self.wine.start(self.installed("kzlifepath.exe"))
        self.assertEqual(leave(process, window(harness.MAIN_CAPTION)), 0)
        stored = self.wine.reg_query(REMINDER_KEY, "LastReminderDate").stdout
        running = self.wine.start(self.installed("kzlifepath.exe"))
        main = window(harness.MAIN_CAPTION)

        install(self.wine, newer_installer)
        with open(self.installed("kzlifepath.exe"), "rb") as installed_program, open(newer, "rb") as expected:
            self.assertEqual(installed_program.read(), expected.read())
        self.assertEqual(len(self.uninstall_entries()), 1)
        self.assertIn("99.0", self.wine.reg_query(UNINSTALL_KEY, "DisplayVersion").stdout)
        self.assertEqual(self.wine.reg_query(REMINDER_KEY, "LastReminderDate").stdout, stored)
        # The running copy goes on and leaves as ever; the newer one starts.
        self.assertEqual(leave(running, main), 0)
        process = self.wine.start(self.installed("kzlifepath.exe"))
        self.assertEqual(leave(process, window(harness.MAIN_CAPTION)), 0)
        self.assertEqual(self.wine.run(self.installed("uninstall.exe"), "/S").returncode, 0)
        self.assertTrue(harness.wait_until(lambda: not os.path.exists(self.installed()), timeout=60))


class InstallerInTheDisplayLanguage(unittest.TestCase):
    def test_the_installer_speaks_the_language_windows_is_shown_in(self):
        # NSIS's own words for its title, English's with a blank at the end.
        for locale, title in (("C.UTF-8", PRODUCT + " Setup ?"), ("de_DE.UTF-8", "Installation von " + PRODUCT + " ?")):
            with self.subTest(locale):
                wine = Wine(locale=None if locale.startswith("C.") else locale)
                try:
                    wine.start(INSTALLER)
                    setup = window(title)
                    harness.press(setup, "Escape")
                finally:
                    wine.close()


class WindowsUsersUnderWine(unittest.TestCase):
    """A German user named with letters beyond ASCII and a space, at every
    display scale Windows offers a laptop."""

    def setUp(self):
        self.wine = Wine(user=JUERGEN, locale="de_DE.UTF-8")

    def tearDown(self):
        self.wine.close()

    def test_a_german_user_with_a_non_ascii_name_installs_reads_in_german_and_keeps_the_date(self):
        install(self.wine)
        program = installed(self.wine, "kzlifepath.exe")
        self.assertIn(JUERGEN, program)
        first = self.wine.start(program)
        main = window(harness.MAIN_CAPTION)
        second = self.wine.start(program)
        harness.press(window(harness.APP_TITLE), "Return")
        self.assertEqual(second.wait(timeout=60), 0)
        self.assertIsNone(first.poll())

        # The first date list after the names is the day's in German: its
        # last entry makes 31 January 1900, whose number is 6 (December,
        # the month list's last, would give 5).
        harness.xdotool("type", "jan")
        harness.press(main, "Tab", "Tab")
        harness.xdotool("type", "lee")
        harness.press(main, "Tab", "End", shortcut(translation("de", "&Next")))
        result = window(harness.RESULT_CAPTION)
        reading = copied_reading(result)
        self.assertIn(translation("de", "Your Duda Zizi Zadura is: ").strip() + " 6", reading)
        harness.press(result, shortcut(translation("de", "&Back")))
        self.assertEqual(leave(first, window(harness.MAIN_CAPTION), "de"), 0)
        stored = self.wine.reg_query(REMINDER_KEY, "LastReminderDate").stdout
        self.assertIn(time.strftime("%Y-%m-%d"), stored)

    def test_the_main_window_grows_with_the_display_scale(self):
        sizes = {}
        for factor in DPI_OF_SCALE:
            self.wine.scale(factor)
            process = self.wine.start(PROGRAM)
            main = window(harness.MAIN_CAPTION)
            sizes[factor] = size_of(main)
            self.assertEqual(leave(process, main, "de"), 0)
        width, height = sizes[1.0]
        for factor, (scaled_width, scaled_height) in sizes.items():
            with self.subTest(scale=factor):
                # The designed width exactly, to the pixel it rounds to; the
                # height within 1 %, as the menu bar takes the height of the
                # system's font at that scale, which its hinting rounds.
                self.assertLessEqual(abs(scaled_width - width * factor), 1)
                self.assertLessEqual(abs(scaled_height - height * factor), height * factor / 100)


class RelinkKitUnderWine(unittest.TestCase):
    def test_the_kit_links_the_program_again_with_a_given_qt_and_it_runs(self):
        root = tempfile.mkdtemp(prefix="kz-relink-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        with zipfile.ZipFile(RELINK_KIT) as kit:
            kit.extractall(root)
        (folder,) = os.listdir(root)
        relinked = os.path.join(root, "relinked.exe")
        result = subprocess.run(["sh", os.path.join(root, folder, "relink.sh"), QT_PREFIX, relinked],
                                capture_output=True, text=True, timeout=600)
        self.assertEqual(result.returncode, 0, result.stderr)
        wine = Wine()
        self.addCleanup(wine.close)
        process = wine.start(relinked)
        self.assertEqual(leave(process, window(harness.MAIN_CAPTION)), 0)


class SignedUnderWine(unittest.TestCase):
    """A throwaway certificate authority and code-signing certificate: the
    build's own signing signs the program, the installer and the
    uninstaller the installer writes, each verified against that authority."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="kz-sign-")
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)

    def openssl(self, *arguments):
        subprocess.run(["openssl", *arguments], check=True, capture_output=True, cwd=self.root, timeout=120)

    def certificate(self):
        with open(os.path.join(self.root, "signing.ext"), "w") as extensions:
            extensions.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=codeSigning\n")
        self.openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                     "-days", "2", "-subj", "/CN=KZ test authority", "-addext", "basicConstraints=critical,CA:TRUE",
                     "-addext", "keyUsage=critical,keyCertSign")
        self.openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", "signing.key", "-out", "signing.csr",
                     "-subj", "/CN=KZ Softworks test signing")
        self.openssl("x509", "-req", "-in", "signing.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                     "-out", "signing.pem", "-days", "2", "-extfile", "signing.ext")
        self.openssl("pkcs12", "-export", "-inkey", "signing.key", "-in", "signing.pem", "-out", "signing.p12",
                     "-passout", "pass:a password", "-certpbe", "AES-256-CBC", "-keypbe", "AES-256-CBC",
                     "-macalg", "sha256")
        return dict(os.environ, KZ_SIGN_PKCS12=os.path.join(self.root, "signing.p12"), KZ_SIGN_PASSWORD="a password")

    def verified(self, path):
        result = subprocess.run(["osslsigncode", "verify", "-CAfile", os.path.join(self.root, "ca.pem"), "-in", path],
                                capture_output=True, text=True, timeout=120)
        return result.returncode == 0 and "sha256" in result.stdout.lower()

    def test_everything_that_ships_is_signed_and_a_changed_byte_breaks_the_signature(self):
        env = self.certificate()
        program = os.path.join(self.root, "kzlifepath.exe")
        shutil.copyfile(PROGRAM, program)
        subprocess.run([os.path.join(SOURCE, "packaging", "windows", "sign.sh"), program, PRODUCT], check=True,
                       env=env, timeout=120)
        installer = os.path.join(self.root, "setup.exe")
        make_installer(installer, program, env=env)
        self.assertTrue(self.verified(program))
        self.assertTrue(self.verified(installer))

        wine = Wine()
        self.addCleanup(wine.close)
        install(wine, installer)
        self.assertTrue(self.verified(installed(wine, "uninstall.exe")))
        with open(installed(wine, "kzlifepath.exe"), "rb") as ours, open(program, "rb") as signed:
            self.assertEqual(ours.read(), signed.read())

        changed = os.path.join(self.root, "changed.exe")
        with open(program, "rb") as f:
            data = bytearray(f.read())
        data[len(data) // 3] ^= 0x01
        with open(changed, "wb") as f:
            f.write(data)
        self.assertFalse(self.verified(changed))


if __name__ == "__main__":
    PROGRAM, INSTALLER, RELINK_KIT, QT_PREFIX, INSTALLER_SCRIPT = (os.path.abspath(a) for a in sys.argv[1:6])
    del sys.argv[1:6]
    unittest.main(verbosity=2)
