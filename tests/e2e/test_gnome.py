"""The program on GNOME's compositor (mutter, nested in a window of the test's
X display) as a native Wayland client, where the title bars are the
program's own, drawn by Qt: the fixed main window does not take maximising,
from the title bar's button or a double click; and a second start brings the
running copy forward, though mutter lets a window come forward only with a
token from the window the user last used; and a page opened by a click goes
to the browser with the click's token, for it to come forward with. Runs
inside a D-Bus session:
    dbus-run-session -- test_gnome.py PATH-TO-PROGRAM"""

import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import reading_area  # noqa: E402

SOCKET = "wayland-kz-gnome"
# Where Qt 6.4's own title bar puts its maximise button: its centre from the
# frame's right and top edges; and the frame's border outside the window.
MAXIMISE_FROM_RIGHT = 40
BUTTON_FROM_TOP = 15
FRAME_BORDER = 3
# A point of the forum's link, from the top left of the main window's blue.
FORUM_LINK_FROM_LEFT = 120
FORUM_LINK_FROM_TOP = 40


def nested_screen():
    """The X window mutter shows its screen in (named only in _NET_WM_NAME,
    which xdotool does not search)."""
    found = re.search(r'(0x[0-9a-f]+) "mutter"', harness.tool("xwininfo", "-root", "-children"))
    return int(found.group(1), 16) if found else None


def frame_top(rows, area):
    """The top row of the window's frame, above its light blue: the first row
    up the right edge that is no longer the window's light grey."""
    x = area[2]
    y = area[1]
    while y > 0 and sum(rows[y - 1][x]) > 3 * 180:
        y -= 1
    return y


def dark_near(rows, x, y, reach=6):
    return any(sum(rows[row][column]) < 3 * 100
               for row in range(y - reach, y + reach + 1) for column in range(x - reach, x + reach + 1))


def maximise_button(rows):
    """Where the title bar's maximise button is, once drawn: the window's
    light blue, its frame's top and the button's centre; None before."""
    placed = reading_area(rows)
    if not placed:
        return None
    top = frame_top(rows, placed)
    button = (placed[2] + FRAME_BORDER - MAXIMISE_FROM_RIGHT, top + BUTTON_FROM_TOP)
    inside = 0 <= button[0] < len(rows[0]) and 0 <= button[1] < len(rows)
    return (placed, top, button) if inside and dark_near(rows, *button) else None


def settled(screen):
    """The main window once shown and its title bar drawn: by then it has
    been configured and takes clicks. What maximise_button answers."""
    return harness.wait_until(lambda: maximise_button(harness.window_image(screen)))


class GnomeTest(harness.ProgramTest):
    @classmethod
    def setUpClass(cls):
        cls.runtime = tempfile.mkdtemp(prefix="kz-gnome-")
        os.chmod(cls.runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=cls.runtime)
        cls.compositor = harness.start_service(
            ["mutter", "--wayland", "--nested", "--no-x11", f"--wayland-display={SOCKET}"], env=env,
            ready=lambda: os.path.exists(os.path.join(cls.runtime, SOCKET)) and nested_screen())

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.compositor)

    def start(self, **overrides):
        return self.desktop.start(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=os.path.join(self.runtime, SOCKET),
                                  DISPLAY="", **overrides)

    def click(self, x, y, times=1):
        harness.move_mouse(x, y)
        harness.xdotool("click", "--repeat", str(times), "--delay", "80", "1")

    def test_the_main_window_does_not_take_maximising(self):
        screen = nested_screen()
        process = self.start()
        self.assertTrue(harness.wait_until(lambda: reading_area(harness.window_image(screen))),
                        "the main window did not appear")
        # The button is where it is looked for (the nested screen is at the
        # display's top left corner), else the click below would prove nothing.
        found = settled(screen)
        self.assertTrue(found, "no maximise button drawn")
        placed, top, button = found
        self.click(*button)
        # Nothing is to change; a maximising, and its being turned back, would
        # show within this time, and nothing outside the program tells of one
        # that did not happen.
        time.sleep(1.5)
        self.assertEqual(reading_area(harness.window_image(screen)), placed, "maximised by the title bar's button")
        self.click((placed[0] + placed[2]) // 2, top + BUTTON_FROM_TOP, times=2)
        # Nothing is to change, as above.
        time.sleep(1.5)
        self.assertEqual(reading_area(harness.window_image(screen)), placed, "maximised by a double click")
        self.assertIsNone(process.poll())

    def test_a_second_start_brings_the_minimised_copy_forward(self):
        screen = nested_screen()

        def minimise():
            # GNOME's own key for it, which reaches mutter through the window
            # it is nested in.
            harness.xdotool("windowfocus", "--sync", str(screen))
            harness.xdotool("key", "super+h")

        harness.check_second_start_brings_forward(self, self.start, screen, minimise)

    def test_a_page_opened_by_a_click_takes_its_token_to_the_browser(self):
        screen = nested_screen()
        self.start()
        self.assertTrue(harness.wait_until(lambda: reading_area(harness.window_image(screen))),
                        "the main window did not appear")
        found = settled(screen)
        self.assertTrue(found, "the main window's title bar was not drawn")
        area = found[0]
        # The forum's link, below the menu bar.
        self.click(area[0] + FORUM_LINK_FROM_LEFT, area[1] + FORUM_LINK_FROM_TOP)
        self.assertEqual(harness.wait_until(self.desktop.opened, timeout=15), ["https://www.kzsoftworks.example"])
        tokens = self.desktop.opened_with_tokens()
        self.assertEqual(len(tokens), 1)
        self.assertTrue(tokens[0], "the browser was started without a token")

if __name__ == "__main__":
    harness.run()
