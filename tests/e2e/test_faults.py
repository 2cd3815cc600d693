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
import accessible  # noqa: E402
import harness  # noqa: E402
from accessible import FORUM_LINK, AccessibilityBus  # noqa: E402
from harness import APP_TITLE, MAIN_CAPTION  # noqa: E402

IS_ROOT = os.geteuid() == 0


class FaultTest(AccessibilityBus):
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
        desktop = harness.Desktop(as_nobody=True)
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
            desktop = harness.Desktop(as_nobody=True)
            try:
                settings = desktop.settings
                folder = os.path.dirname(settings)
                os.makedirs(folder)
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
                harness.press(harness.file_exit(process, main), "Return")
                self.assert_ends(process, within=5)
            finally:
                desktop.close()

    def test_a_page_no_browser_opens_is_told_with_its_address_and_nothing_waits(self):
        """Each row leaves the program without a working browser; every click
        is answered at once, and where the failure can be told, a box says so
        and shows the address, the referral's with what was typed."""
        def opener(script):
            def prepare(folder):
                path = os.path.join(folder, "xdg-open")
                with open(path, "w") as file:
                    file.write("#!/bin/sh\n" + script + "\n")
                os.chmod(path, 0o755)
                return folder + os.pathsep + "/usr/bin:/bin"
            return prepare

        # what, the PATH it makes, whether the failure is told
        rows = [
            ("nothing on PATH opens a page", lambda folder: folder, True),
            ("xdg-open finds no method", opener("exit 3"), True),
            ("xdg-open fails to start the browser", opener("exit 4"), True),
            ("xdg-open never comes back", opener("exec sleep 600"), False),
        ]
        for what, make_path, told in rows:
            with self.subTest(what):
                folder = os.path.join(self.desktop.root, what.replace(" ", "-"))
                os.makedirs(folder)
                for left in self.desktop.processes:  # by a row that failed
                    if left.poll() is None:
                        harness.kill_hard(left)
                process = self.desktop.start(PATH=make_path(folder))
                main = harness.wait_for_window(process, MAIN_CAPTION)
                app = self.application(process)
                started = time.monotonic()
                accessible.click(self.control(self.window(app, MAIN_CAPTION), "link", FORUM_LINK))
                self.assertLess(time.monotonic() - started, 2.0)
                if told:
                    box = self.told(process, app, "https://www.kzsoftworks.example")
                    harness.press(box, "Return")
                    self.assertTrue(harness.wait_until(lambda: not harness.visible_windows(process, APP_TITLE)))
                farewell = harness.file_exit(process, main)
                shown = self.farewell(app)
                self.fill_in_referral(farewell, shown, "Ann", "Bob")
                accessible.click(self.control(shown, "push button", "Refer A Friend Now"))
                if told:
                    box = self.told(process, app, "Ann")
                    harness.press(box, "Return")
                    self.assertTrue(harness.wait_until(lambda: not harness.visible_windows(process, APP_TITLE)))
                    # Nothing typed is lost: the referral can be sent again.
                    self.assertEqual(accessible.text_of(self.control(shown, "text", "Friend's Name")), "Bob")
                else:
                    time.sleep(1.0)
                    self.assertEqual(harness.visible_windows(process, APP_TITLE), [])
                harness.close_box(farewell)
                self.assert_ends(process, within=2)
                self.assertEqual(self.desktop.opened(), [])
                output = harness.stderr_of(process)
                for part in ("kzsoftworks", "Ann", "ann%40example", "Bob"):
                    self.assertNotIn(part, output)

    def told(self, process, app, part_of_address):
        """The box that says no browser started; its details hold the address."""
        box = harness.wait_for_window(process, APP_TITLE)

        def details():
            texts = [accessible.text_of(node) for node in accessible.find_all(app, "text")]
            return [text for text in texts if part_of_address in text]
        self.assertTrue(harness.wait_until(details), "the address is not shown")
        return box

    def test_whatever_is_on_disk_the_program_starts_and_leaves_it(self):
        """Each row puts something where the settings file, its lock or the
        instance lock belongs; the program shows its main window at once,
        ends with status 0, and leaves alone what is not its own."""
        def write(data):
            def prepare(path, _):
                with open(path, "wb") as file:
                    file.write(data)
            return prepare

        def big_settings(path, _):
            with open(path, "wb") as file:
                file.write(b"[Other]\nKey=" + b"x" * 100 + b"\n")
                file.truncate(150 * 1024 * 1024)

        def device_behind_link(path, spare):
            os.mknod(spare, 0o600 | stat.S_IFCHR, os.makedev(1, 3))
            os.symlink(spare, path)

        live_unrelated = f"{os.getpid()}\npython3\n{os.uname().nodename}\n".encode()
        # what, where, how to prepare it, whether it must stay exactly as it was
        rows = [
            ("settings file is a FIFO", "settings", lambda path, _: os.mkfifo(path), True),
            ("settings lock is a directory", "settings lock", lambda path, _: os.mkdir(path), True),
            ("settings lock holds junk", "settings lock", write(b"junk\n\x00\xff"), False),
            ("settings lock names a live unrelated process", "settings lock", write(live_unrelated), False),
            ("settings file of 150 MB without the date", "settings", big_settings, False),
            ("instance lock is empty", "instance lock", write(b""), False),
            ("instance lock holds junk", "instance lock", write(b"not a lock\n"), False),
            ("instance lock is binary", "instance lock", write(bytes(range(256))), False),
            ("instance lock is a directory", "instance lock", lambda path, _: os.mkdir(path), False),
            ("instance lock is a dangling link", "instance lock",
             lambda path, spare: os.symlink(spare, path), False),
        ]
        if IS_ROOT:
            rows.append(("settings file links to a device node", "settings", device_behind_link, True))

        def snapshot(path):
            try:
                info = os.lstat(path)
            except FileNotFoundError:
                return None
            target = os.stat(path) if stat.S_ISLNK(info.st_mode) and os.path.exists(path) else None
            return (info.st_mode, info.st_size, info.st_mtime_ns,
                    target and (target.st_mode, target.st_rdev, target.st_size))

        for name, where, prepare, kept in rows:
            with self.subTest(name):
                desktop = harness.Desktop()
                settings = desktop.settings
                os.makedirs(os.path.dirname(settings))
                path = {"settings": settings, "settings lock": settings + ".lock",
                        "instance lock": os.path.join(desktop.runtime, "KZLifePathNumber.lock")}[where]
                spare = os.path.join(desktop.root, "spare")
                prepare(path, spare)
                before, spare_before = snapshot(path), snapshot(spare)
                started = time.monotonic()
                process = desktop.start()
                try:
                    main = harness.wait_for_window(process, MAIN_CAPTION, timeout=3)
                    print(f"  {name}: main window after {time.monotonic() - started:.2f} s",
                          file=sys.stderr)
                    harness.press(harness.file_exit(process, main), "Return")
                    self.assert_ends(process, within=5)
                    if kept:
                        self.assertEqual(snapshot(path), before)
                    self.assertEqual(snapshot(spare), spare_before)
                finally:
                    desktop.close()

    def test_a_referral_too_long_for_the_browser_is_refused_in_words(self):
        process = self.desktop.start()
        main = harness.wait_for_window(process, MAIN_CAPTION)
        farewell = harness.file_exit(process, main)
        shown = self.farewell(self.application(process))
        self.fill_in_referral(farewell, shown, None, "Bobby")
        your_name = self.control(shown, "text", "Your Name")
        # Pressed with the mouse: a referral too long opens a modal box, which
        # an accessible action would wait on.
        refer = self.control(shown, "push button", "Refer A Friend Now")

        owners = []

        def refer_with_pasted_name(name):
            # In the foreground, so it can be ended here once pasted from.
            owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            owners.append(owner)
            owner.stdin.write(name.encode())
            owner.stdin.close()
            time.sleep(0.3)
            accessible.place_keyboard(farewell, your_name)
            harness.press(farewell, "ctrl+a", "ctrl+v")
            accessible.click(refer)

        try:
            # A short name goes through, so the paste itself works ...
            refer_with_pasted_name("Annie")
            self.assertTrue(harness.wait_until(lambda: len(self.desktop.opened()) == 1))
            # ... and 30,000 accented letters, over 128 KiB once encoded, do not.
            refer_with_pasted_name("\u00e9" * 30000)
            box = harness.wait_for_window(process, APP_TITLE)
            harness.press(box, "Return")
            self.assertTrue(harness.wait_until(lambda: not harness.visible_windows(process, APP_TITLE)))
            harness.close_box(farewell)
            self.assert_ends(process, within=5)
        finally:
            for owner in owners:
                owner.terminate()
                owner.wait(timeout=10)
        self.assertEqual(len(self.desktop.opened()), 1)
        output = harness.stderr_of(process)
        for part in ("\u00e9", "%C3%A9", "Annie", "ann@example", "ann%40example", "Bobby", "bob@example"):
            self.assertNotIn(part, output)

    def test_every_way_out_ends_with_status_zero(self):
        def main_close_box(process, main):
            harness.close_box(main)
            return harness.farewell_after(process, main)

        def result_close_box(process, main):
            result = harness.read_a_number(process, main)
            harness.close_box(result)
            return harness.farewell_after(process, main)

        def back_then_file_exit(process, main):
            result = harness.read_a_number(process, main)
            harness.press(result, "Return")  # Back
            harness.wait_until(lambda: harness.visible_windows(process, MAIN_CAPTION) == [main])
            return harness.file_exit(process, main)

        for way_out in (harness.file_exit, main_close_box, result_close_box, back_then_file_exit):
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
    harness.run()
