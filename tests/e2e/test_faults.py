"""What a user or the system can do to the real program, and it survives:
simultaneous starts, unusable folders and settings, no browser, every way
out. Usage: test_faults.py PATH-TO-PROGRAM"""

import os
import stat
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import APP_TITLE, MAIN_CAPTION  # noqa: E402

BINARY = None
IS_ROOT = os.geteuid() == 0


class FaultTest(unittest.TestCase):
    def setUp(self):
        self.desktop = harness.Desktop(BINARY)

    def tearDown(self):
        self.desktop.close()

    def assert_ends(self, process, within=1.0):
        try:
            status = process.wait(timeout=within)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end within %.1f s of the last click" % within)
        self.assertEqual(status, 0, harness.stderr_of(process))
        self.assertNotIn("ERROR: AddressSanitizer", harness.stderr_of(process))

    def farewell_after(self, process, main):
        return harness.wait_for_window(process, MAIN_CAPTION, other_than=[main])

    def test_five_copies_at_once_make_one_main_window(self):
        for round_ in range(20):
            copies = [self.desktop.start() for _ in range(5)]

            def settled():
                mains = [c for c in copies if harness.visible_windows(c, MAIN_CAPTION)]
                boxes = [c for c in copies if harness.visible_windows(c, APP_TITLE)]
                return (mains, boxes) if len(mains) + len(boxes) == 5 else None
            found = harness.wait_until(settled, timeout=20)
            self.assertIsNotNone(found, f"round {round_}: not every copy showed a window")
            mains, boxes = found
            self.assertEqual(len(mains), 1, f"round {round_}")
            for refused in boxes:
                harness.press(harness.visible_windows(refused, APP_TITLE)[0], "Return")
                self.assertEqual(refused.wait(timeout=5), 0)
            self.assertIsNone(mains[0].poll())
            harness.kill_hard(mains[0])

    def test_missing_runtime_folder(self):
        process = self.desktop.start(XDG_RUNTIME_DIR=os.path.join(self.desktop.root, "gone", "runtime"))
        harness.wait_for_window(process, MAIN_CAPTION)

    @unittest.skipUnless(IS_ROOT, "needs root to run the program as another user")
    def test_runtime_folder_not_writable(self):
        desktop = harness.Desktop(BINARY, as_nobody=True)
        try:
            locked = os.path.join(desktop.root, "root-owned")
            os.makedirs(locked, mode=0o755)
            process = desktop.start(XDG_RUNTIME_DIR=locked)
            harness.wait_for_window(process, MAIN_CAPTION)
        finally:
            desktop.close()

    @unittest.skipUnless(IS_ROOT, "needs root to run the program as another user")
    def test_settings_unreadable_or_in_a_read_only_folder(self):
        for case in ("unreadable file", "read-only folder"):
            desktop = harness.Desktop(BINARY, as_nobody=True)
            try:
                folder = os.path.join(desktop.config, "KZSoftware")
                os.makedirs(folder)
                settings = os.path.join(folder, "KZLifePathNumber.conf")
                with open(settings, "w") as file:
                    file.write("[UpdateReminder]\nLastReminderDate=2000-01-01\n")
                if case == "unreadable file":
                    os.chmod(settings, 0)
                    os.chown(folder, *harness.NOBODY)
                else:
                    os.chmod(folder, 0o755)  # root's, so nobody cannot write in it
                    os.chmod(settings, 0o644)
                process = desktop.start()
                if case == "read-only folder":
                    # The date is due: the question comes, and the answer cannot be stored.
                    question = harness.wait_for_window(process, APP_TITLE)
                    harness.press(question, "Tab", "Return")  # No
                main = harness.wait_for_window(process, MAIN_CAPTION)
                harness.press(main, "alt+f", "x")
                farewell = self.farewell_after(process, main)
                harness.press(farewell, "Return")
                self.assert_ends(process, within=5)
            finally:
                desktop.close()

    def test_no_browser_at_all_keeps_every_click_silent_and_quick(self):
        empty = os.path.join(self.desktop.root, "empty-path")
        os.makedirs(empty)
        process = self.desktop.start(PATH=empty)
        main = harness.wait_for_window(process, MAIN_CAPTION)
        harness.click(main, 120, 42)        # the forum label
        harness.press(main, "alt+d")        # Donate
        started = time.monotonic()
        harness.press(main, "alt+f", "x")   # the next click is answered at once
        farewell = self.farewell_after(process, main)
        self.assertLess(time.monotonic() - started, 2.0)
        self.assertEqual(harness.visible_windows(process, APP_TITLE), [])
        harness.type_into(farewell, 60, 249, "Ann")
        harness.type_into(farewell, 300, 249, "ann@example.org")
        harness.type_into(farewell, 60, 273, "Bob")
        harness.type_into(farewell, 300, 273, "bob@example.org")
        harness.click(farewell, 240, 297)  # refer
        time.sleep(0.5)
        self.assertEqual(harness.alive_windows(process), [farewell])
        harness.close_box(farewell)
        self.assert_ends(process)
        self.assertEqual(self.desktop.opened(), [])

    def test_every_way_out_ends_with_status_zero(self):
        def file_exit(process, main):
            harness.press(main, "alt+f", "x")
            return self.farewell_after(process, main)

        def main_close_box(process, main):
            harness.close_box(main)
            return self.farewell_after(process, main)

        def result_close_box(process, main):
            result = harness.read_a_number(process, main)
            harness.close_box(result)
            return harness.wait_for_window(process, MAIN_CAPTION, other_than=[main])

        def back_then_file_exit(process, main):
            result = harness.read_a_number(process, main)
            harness.press(result, "Return")  # Back
            harness.wait_until(lambda: harness.visible_windows(process, MAIN_CAPTION) == [main])
            return file_exit(process, main)

        for way_out in (file_exit, main_close_box, result_close_box, back_then_file_exit):
            for leave in ("Exit button", "close box"):
                with self.subTest(way=way_out.__name__, leave=leave):
                    process = self.desktop.start()
                    try:
                        main = harness.wait_for_window(process, MAIN_CAPTION)
                        farewell = way_out(process, main)
                        if leave == "Exit button":
                            harness.press(farewell, "Return")
                        else:
                            harness.close_box(farewell)
                        self.assert_ends(process)
                        self.assertEqual(harness.stderr_of(process), "")
                    finally:
                        if process.poll() is None:
                            harness.kill_hard(process)


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
