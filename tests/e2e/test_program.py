"""End-to-end tests of the real program. Usage: test_program.py PATH-TO-PROGRAM"""

import os
import subprocess
import sys
import time
from datetime import date, timedelta

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessible  # noqa: E402
import harness  # noqa: E402
from accessible import FORUM_LINK, AccessibilityBus  # noqa: E402
from harness import APP_TITLE, MAIN_CAPTION, RESULT_CAPTION  # noqa: E402


class ProgramTest(AccessibilityBus):
    def test_second_copy_is_refused_and_the_first_keeps_its_window(self):
        first = self.desktop.start()
        main = harness.wait_for_window(first, MAIN_CAPTION)

        second = self.desktop.start()
        box = harness.wait_for_window(second, APP_TITLE)
        self.assertEqual(harness.visible_windows(second, MAIN_CAPTION), [])
        harness.press(box, "Return")
        self.assertEqual(second.wait(timeout=10), 0)

        self.assertIsNone(first.poll())
        self.assertEqual(harness.visible_windows(first, MAIN_CAPTION), [main])

    def test_invalid_input_is_answered_in_a_titled_box(self):
        process = self.desktop.start()
        main = harness.wait_for_window(process, MAIN_CAPTION)
        harness.press(main, "alt+n")  # no names typed
        box = harness.wait_for_window(process, APP_TITLE)
        self.assertEqual(harness.visible_windows(process, MAIN_CAPTION), [main])
        harness.press(box, "Return")
        self.assertTrue(harness.wait_until(lambda: harness.alive_windows(process) == [main]))
        self.assertEqual(harness.visible_windows(process, RESULT_CAPTION), [])

    def test_start_right_after_sigkill_opens_the_main_window(self):
        first = self.desktop.start()
        harness.wait_for_window(first, MAIN_CAPTION)
        harness.kill_hard(first)

        started = time.monotonic()
        second = self.desktop.start()
        harness.wait_for_window(second, MAIN_CAPTION, timeout=5)
        self.assertLess(time.monotonic() - started, 5)
        self.assertEqual(harness.visible_windows(second, APP_TITLE), [])

    def test_unusable_runtime_folder_does_not_stop_the_program(self):
        blocked = os.path.join(self.desktop.root, "not-a-folder")
        with open(blocked, "w") as file:
            file.write("x")
        process = self.desktop.start(XDG_RUNTIME_DIR=blocked)
        harness.wait_for_window(process, MAIN_CAPTION)

    def test_link_click_reaches_the_browser_with_the_table_address(self):
        process = self.desktop.start()
        harness.wait_for_window(process, MAIN_CAPTION)
        main = self.window(self.application(process), MAIN_CAPTION)
        accessible.click(self.control(main, "link", FORUM_LINK))  # with the mouse, as a person clicks it
        opened = harness.wait_until(self.desktop.opened, timeout=10)
        self.assertEqual(opened, ["https://www.kzsoftworks.example"])
        self.assertIsNone(process.poll())

    def stored_date(self):
        with open(self.desktop.settings) as file:
            for line in file:
                if line.startswith("LastReminderDate="):
                    return line.strip().split("=", 1)[1]
        return None

    def end(self, process):
        harness.kill_hard(process)

    def test_update_reminder_over_three_starts(self):
        today = date.today()
        first = self.desktop.start()
        harness.wait_for_window(first, MAIN_CAPTION)
        self.assertEqual(harness.visible_windows(first, APP_TITLE), [])
        self.assertEqual(self.stored_date(), today.isoformat())
        self.end(first)

        with open(self.desktop.settings, "w") as file:
            file.write("[UpdateReminder]\nLastReminderDate=%s\n" % (today - timedelta(days=20)).isoformat())
        second = self.desktop.start()
        question = harness.wait_for_window(second, APP_TITLE)
        self.assertEqual(harness.visible_windows(second, MAIN_CAPTION), [])
        harness.press(question, "Return")  # Yes is the default
        harness.wait_for_window(second, MAIN_CAPTION)
        self.assertEqual(harness.wait_until(self.desktop.opened), [
            "https://www.kzsoftworks.example/kz-free-life-path-number/download-kz-free-life-path-number.html"])
        self.assertEqual(self.stored_date(), today.isoformat())
        self.end(second)

        third = self.desktop.start()
        harness.wait_for_window(third, MAIN_CAPTION)
        time.sleep(0.3)
        self.assertEqual(harness.visible_windows(third, APP_TITLE), [])
        self.assertEqual(len(self.desktop.opened()), 1)

    def test_corrupt_or_unusable_settings_do_not_stop_the_program(self):
        os.makedirs(os.path.dirname(self.desktop.settings))
        for content in (b"\x00\xff[[[\x01=\n", b"[UpdateReminder]\nLastReminderDate=soon\n", None):
            if content is None:
                os.remove(self.desktop.settings)
                os.mkdir(self.desktop.settings)  # not a file at all
            else:
                with open(self.desktop.settings, "wb") as file:
                    file.write(content)
            process = self.desktop.start()
            harness.wait_for_window(process, MAIN_CAPTION)
            self.assertEqual(harness.visible_windows(process, APP_TITLE), [])
            if content is not None:
                self.assertEqual(self.stored_date(), date.today().isoformat())
            self.end(process)

    def test_file_exit_then_farewell_exit_ends_with_status_zero(self):
        process = self.desktop.start()
        main = harness.wait_for_window(process, MAIN_CAPTION)
        farewell = harness.file_exit(process, main)
        harness.wait_until(lambda: harness.alive_windows(process) == [farewell])
        harness.press(farewell, "Return")  # the focus starts on Exit
        self.assert_ends(process, silent=True)

    def test_result_close_box_leads_to_the_farewell_window(self):
        process = self.desktop.start()
        main = harness.wait_for_window(process, MAIN_CAPTION)
        result = harness.read_a_number(process, main)
        self.assertEqual(harness.visible_windows(process, MAIN_CAPTION), [])
        harness.close_box(result)
        farewell = harness.farewell_after(process, main)
        self.assertEqual(harness.visible_windows(process, RESULT_CAPTION), [])
        harness.close_box(farewell)
        self.assert_ends(process, silent=True)

    def test_valid_referral_reaches_the_browser_encoded(self):
        process = self.desktop.start()
        main = harness.wait_for_window(process, MAIN_CAPTION)
        harness.close_box(main)
        farewell = harness.farewell_after(process, main)
        self.assertTrue(harness.wait_until(lambda: harness.alive_windows(process) == [farewell]))
        shown = self.farewell(self.application(process))
        self.fill_in_referral(farewell, shown, "Ann & Bob", "Bob #1")
        accessible.click(self.control(shown, "push button", "Refer A Friend Now"))
        opened = harness.wait_until(self.desktop.opened)
        self.assertEqual(opened, [
            "https://www.kzsoftworks.example/kzsw-refer-a-friend.php"
            "?taf1=Ann%20%26%20Bob&taf2=ann%40example.org&taf3=Your%20Message%0D%0A"
            "&taf4=Bob%20%231&taf5=bob%40example.org"
            "&taf6=https://www.kzsoftworks.example/kz-free-life-path-number/"])
        self.assertEqual(harness.alive_windows(process), [farewell])
        harness.close_box(farewell)
        self.assert_ends(process, silent=True)

    def test_without_a_display_or_a_platform_it_says_what_is_missing_in_one_line(self):
        # environment overrides (None: unset), what the one line must say
        cases = [
            ({"DISPLAY": None}, ["no graphical display", "xvfb-run"]),
            ({"DISPLAY": ":4711"}, ["no graphical display", "xvfb-run"]),
            ({"QT_QPA_PLATFORM": "bogus"}, ['platform plugin "bogus"', "QT_QPA_PLATFORM"]),
        ]
        for overrides, said in cases:
            with self.subTest(overrides):
                done = subprocess.run([self.desktop.binary], env=self.desktop.environment(**overrides),
                                      capture_output=True, text=True, timeout=30)
                self.assertNotEqual(done.returncode, 0)
                lines = done.stderr.splitlines()
                self.assertEqual(len(lines), 1, done.stderr)
                for words in said:
                    self.assertIn(words, lines[0])

    def folders(self):
        """What the runtime and config folders hold: each file's content, None for anything else."""
        found = {}
        for top in (self.desktop.runtime, self.desktop.config):
            for folder, _, names in os.walk(top):
                for name in names:
                    path = os.path.join(folder, name)
                    if os.path.isfile(path):
                        with open(path, "rb") as file:
                            found[path] = file.read()
                    else:
                        found[path] = None
        return found

    def test_options_are_answered_in_the_terminal_and_nothing_else_is_done(self):
        version = os.environ["KZ_VERSION"]
        nbsp = "\u00a0"
        # arguments, language, status, what stdout and what stderr must say.
        # The language is asked for through LANGUAGE, under a locale every
        # system has: Qt warns on its error output when LANG names a locale
        # the system has not generated.
        cases = [
            (["--version"], None, 0, ["kzlifepath " + version], []),
            (["-v"], None, 0, ["kzlifepath " + version], []),
            (["--help"], None, 0, ["-h, --help", "-v, --version", "life path number"], []),
            (["-h"], "de_DE", 0, ["Lebenszahl", "Optionen:", "-v, --version"], []),
            (["--bogus"], None, 2, [], ["Unknown option 'bogus'", 'Run "kzlifepath --help"']),
            (["-x", "--help"], "fr_FR", 2, [], ["inconnue", f"«{nbsp}kzlifepath --help{nbsp}»"]),
            (["--help-all"], None, 2, [], ["Unknown option 'help-all'"]),
        ]
        # A running copy holds the lock: a second start would refuse and
        # wait in a message box.
        running = self.desktop.start()
        main = harness.wait_for_window(running, MAIN_CAPTION)
        before = self.folders()
        for arguments, language, status, out, err in cases:
            # With the display, and without any: none is needed.
            for display in (os.environ.get("DISPLAY"), None):
                with self.subTest(arguments=arguments, language=language, display=display):
                    done = subprocess.run([self.desktop.binary, *arguments],
                                          env=self.desktop.environment(LANG="C.UTF-8", LANGUAGE=language,
                                                                       DISPLAY=display),
                                          capture_output=True, text=True, timeout=30)
                    self.assertEqual(done.returncode, status, done.stderr)
                    for words in out:
                        self.assertIn(words, done.stdout)
                    for words in err:
                        self.assertIn(words, done.stderr)
                    # Answers on the standard output, refusals on the error output.
                    self.assertEqual((bool(done.stdout), bool(done.stderr)), (status == 0, status != 0),
                                     done.stderr)
        self.assertEqual(self.folders(), before)
        self.assertEqual(harness.visible_windows(running, MAIN_CAPTION), [main])
        self.assertEqual(harness.visible_windows(running, APP_TITLE), [])

    def test_an_argument_that_is_no_option_is_ignored(self):
        process = self.desktop.start("reading.txt")
        harness.wait_for_window(process, MAIN_CAPTION)


if __name__ == "__main__":
    harness.run()
