"""The real program on a managed desktop: a real window manager (xfwm4, the
strictest about focus) on the test's X display, inside a D-Bus session.
    dbus-run-session -- test_desktop.py PATH-TO-PROGRAM"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import MAIN_CAPTION, activate  # noqa: E402

READING_BLUE = (124, 165, 231)


def active_window():
    return harness.xdotool("getactivewindow")


# With the window manager, the keyboard goes where a click would send it.
def press(window, *keys):
    harness.press(window, *keys, reach=activate)


def read_a_number(process, main):
    return harness.read_a_number(process, main, reach=activate)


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


def window_info(*args):
    """What xwininfo says of a window, field by field."""
    info = harness.tool("xwininfo", *args)
    return {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}


def frame_rect(window):
    """The window with its frame, from what the window manager says of it."""
    value = window_info("-id", window)
    x, y = int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])
    width, height = int(value["Width"]), int(value["Height"])
    extents = harness.tool("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def screen_size():
    value = window_info("-root")
    return int(value["Width"]), int(value["Height"])


class DesktopTest(harness.ProgramTest):
    @classmethod
    def setUpClass(cls):
        # Managing the screen, once it names itself on the root window.
        cls.window_manager = harness.start_service(
            ["xfwm4", "--replace", "--compositor=off"],
            ready=lambda: "window id" in harness.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.window_manager)

    def setUp(self):
        super().setUp()
        self.process = self.desktop.start()
        self.main = harness.wait_for_window(self.process, MAIN_CAPTION)

    def test_the_keyboard_alone_leaves_by_the_farewell_window(self):
        for way in ("File, Exit", "Alt+F4 on the result window"):
            with self.subTest(way):
                if self.process.poll() is not None:
                    self.desktop.close()
                    self.setUp()
                if way == "File, Exit":
                    farewell = harness.file_exit(self.process, self.main, reach=activate)
                else:
                    result = read_a_number(self.process, self.main)
                    press(result, "alt+F4")
                    farewell = harness.farewell_after(self.process, self.main)
                # Active on its own, so Enter presses its Exit with no click.
                self.assertTrue(harness.wait_until(lambda: active_window() == [farewell], timeout=5),
                                f"the farewell window is not active ({active_window()})")
                self.assertTrue(harness.wait_until(lambda: harness.xdotool("getwindowfocus") == [farewell]),
                                f"the keyboard does not reach the farewell window {farewell}: it reaches "
                                f"{harness.xdotool('getwindowfocus')}")
                time.sleep(0.3)  # as a person would take a moment to read it
                harness.xdotool("key", "Return")
                self.assert_ends(self.process, within=5)

    def test_the_farewell_window_is_centred_frame_and_all(self):
        farewell = harness.file_exit(self.process, self.main, reach=activate)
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
    harness.run()
