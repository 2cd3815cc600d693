"""The real program on a managed desktop: a real window manager (xfwm4, the
strictest about focus) on the test's X display, inside a D-Bus session.
    dbus-run-session -- test_desktop.py PATH-TO-PROGRAM"""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import MAIN_CAPTION  # noqa: E402

BINARY = None
READING_BLUE = (124, 165, 231)


def active_window():
    return harness.xdotool("getactivewindow")


# Through the window manager, as a click on a window would: setting the X
# focus behind its back (as without one) leaves it with a stale idea of
# which window is active.
def activate(window):
    harness.xdotool("windowactivate", "--sync", window)


def press(window, *keys):
    activate(window)
    harness.xdotool("key", "--clearmodifiers", *keys)


def read_a_number(process, main):
    activate(main)
    harness.xdotool("type", "ann")
    press(main, "Tab", "Tab")
    harness.xdotool("type", "lee")
    press(main, "alt+n")
    return harness.wait_for_window(process, harness.RESULT_CAPTION)


def pixel(window, x, y):
    """The colour at a point of a window, as the screen shows it."""
    from Xlib import X, display
    connection = display.Display()
    try:
        target = connection.create_resource_object("window", int(window))
        data = target.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return (data[2], data[1], data[0])  # stored as blue, green, red
    finally:
        connection.close()


def selections():
    """What the clipboard and the selection hold, as another program pastes them."""
    held = []
    for selection in ("primary", "clipboard"):
        held.append(harness.tool("xclip", "-o", "-selection", selection))
    return held


def frame_rect(window):
    """The window with its frame, from what the window manager says of it."""
    info = harness.tool("xwininfo", "-id", window)
    value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
    width, height = int(value["Width"]), int(value["Height"])
    extents = harness.tool("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def screen_size():
    info = harness.tool("xwininfo", "-root")
    value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    return int(value["Width"]), int(value["Height"])


class DesktopTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.window_manager = subprocess.Popen(["xfwm4", "--replace", "--compositor=off"],
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Managing the screen, once it names itself on the root window.
        found = harness.wait_until(
            lambda: "window id" in harness.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), timeout=15)
        if not found:
            raise RuntimeError("the window manager did not start")

    @classmethod
    def tearDownClass(cls):
        cls.window_manager.terminate()
        cls.window_manager.wait(timeout=10)

    def setUp(self):
        self.desktop = harness.Desktop(BINARY)
        self.process = self.desktop.start()
        self.main = harness.wait_for_window(self.process, MAIN_CAPTION)

    def tearDown(self):
        self.desktop.close()

    def assert_ends_with_status_zero(self):
        try:
            status = self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end")
        self.assertEqual(status, 0, harness.stderr_of(self.process))

    def test_the_keyboard_alone_leaves_by_the_farewell_window(self):
        for way in ("File, Exit", "Alt+F4 on the result window"):
            with self.subTest(way):
                if self.process.poll() is not None:
                    self.desktop.close()
                    self.setUp()
                if way == "File, Exit":
                    press(self.main, "alt+f", "x")
                else:
                    result = read_a_number(self.process, self.main)
                    press(result, "alt+F4")
                farewell = harness.wait_for_window(self.process, MAIN_CAPTION, other_than=[self.main])
                # Active on its own, so Enter presses its Exit with no click.
                self.assertTrue(harness.wait_until(lambda: active_window() == [farewell], timeout=5),
                                f"the farewell window is not active ({active_window()})")
                self.assertTrue(harness.wait_until(lambda: harness.xdotool("getwindowfocus") == [farewell]),
                                f"the keyboard does not reach the farewell window {farewell}: it reaches "
                                f"{harness.xdotool('getwindowfocus')}")
                time.sleep(0.3)  # as a person would take a moment to read it
                harness.xdotool("key", "Return")
                self.assert_ends_with_status_zero()

    def test_the_farewell_window_is_centred_frame_and_all(self):
        press(self.main, "alt+f", "x")
        farewell = harness.wait_for_window(self.process, MAIN_CAPTION, other_than=[self.main])
        time.sleep(0.3)
        x, y, width, height = frame_rect(farewell)
        screen_width, screen_height = screen_size()
        self.assertLessEqual(abs(2 * x + width - screen_width), 2, (x, width))
        self.assertLessEqual(abs(2 * y + height - screen_height), 2, (y, height))

    def test_the_main_window_keeps_its_size(self):
        before = harness.xdotool("getwindowgeometry", self.main)
        harness.xdotool("windowsize", self.main, "900", "700")
        time.sleep(0.5)
        self.assertEqual(harness.xdotool("getwindowgeometry", self.main), before)

    def test_a_double_click_on_a_link_opens_one_page(self):
        activate(self.main)
        harness.xdotool("mousemove", "--sync", "--window", self.main, "120", "42")
        harness.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        self.assertTrue(harness.wait_until(self.desktop.opened, timeout=5))
        time.sleep(1.0)  # time for a second page, if one were coming
        self.assertEqual(self.desktop.opened(), ["http://www.kzsoftworks.example"])

    def test_a_mouse_selection_of_the_reading_does_not_leave_the_program(self):
        result = read_a_number(self.process, self.main)
        harness.xdotool("mousemove", "--sync", "--window", result, "12", "56")
        harness.xdotool("mousedown", "1")
        for x, y in ((100, 100), (250, 160), (400, 220)):
            harness.xdotool("mousemove", "--sync", "--window", result, str(x), str(y))
        harness.xdotool("mouseup", "1")
        time.sleep(0.5)
        for held in selections():
            self.assertNotIn("Duda Zizi Zadura", held)
            self.assertNotIn("important numbers", held)

    def test_the_closed_lists_are_the_designed_blue(self):
        # The month list's face, right of its text and left of its arrow,
        # below the menu bar: the first row of the designed blue.
        top = next(y for y in range(60) if pixel(self.main, 2, y) == READING_BLUE)
        for x, y in ((21 + 62, top + 118 + 4), (21 + 62, top + 118 + 16)):
            self.assertEqual(pixel(self.main, x, y), READING_BLUE, f"at {x}, {y}")


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
