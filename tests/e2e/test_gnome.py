"""The program on GNOME's compositor (mutter, nested in a window of the test's
X display) as a native Wayland client, where the title bars are the
program's own, drawn by Qt: the fixed main window does not take maximising,
from the title bar's button or a double click; and a second start brings the
running copy forward, though mutter lets a window come forward only with a
token from the window the user last used; and a page opened by a click goes
to the browser with the click's token, for it to come forward with. The
message boxes make room for the title font that GNOME's settings portal
tells (xdg-desktop-portal with its GTK backend, reading the settings from a
key file of the test's own), and follow its changes; the time from a
refused Next to its box on the screen is printed. Runs inside a D-Bus
session:
    dbus-run-session -- test_gnome.py PATH-TO-PROGRAM"""

import collections
import os
import re
import statistics
import subprocess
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
FORUM_LINK_FROM_TOP = 30
# Above the main window's light blue: its title bar and menu bar.
MAIN_TITLE_AND_MENU = 70
# How many refused Nexts are timed.
TIMED_BOXES = 7

# GNOME's settings for the portal to read, as GSettings' key file backend
# keeps them. xdg-desktop-portal from 1.18 on (Debian 13) picks its backends
# by portals.conf; before (Debian 12), by the desktop's name alone.
TITLE_FONT_SETTINGS = """[org/gnome/desktop/wm/preferences]
titlebar-uses-system-font=false
titlebar-font='{font}'
"""
PORTALS_CONF = "[preferred]\ndefault=gtk\n"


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


def screen_bytes(screen):
    """The nested screen's pixels as the X server gives them, and its width."""
    from Xlib import X, display
    connection = display.Display()
    try:
        target = connection.create_resource_object("window", int(screen))
        size = target.get_geometry()
        return target.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xFFFFFFFF).data, size.width
    finally:
        connection.close()


# How many more or fewer points of a message box's face the screen shows
# with a box than without.
BOX_FACE_POINTS = 3000


def box_face(before, after, width, every=4):
    """The colour most of what changed is drawn in: a box's face, where one
    came (Qt 6.8 on GNOME draws it in the desktop's palette)."""
    stride = 4 * width
    colours = collections.Counter()
    for start in range(0, len(after) - stride + 1, stride):
        if after[start:start + stride] == before[start:start + stride]:
            continue
        colours.update(after[point:point + 3] for point in range(start, start + stride, 4 * every)
                       if after[point:point + 3] != before[point:point + 3])
    return colours.most_common(1)[0][0] if colours else None


def box_shown(before, after, width):
    """Whether a box shows, over the main window or beside it."""
    face = box_face(before, after, width)
    return face is not None and abs(after.count(face) - before.count(face)) > BOX_FACE_POINTS


def box_width(main, before, after, width):
    """How many columns the box's face takes: the points that show it now
    and did not before, leaving out the rows of the main window's title
    and menu bars, drawn anew as the box takes the focus."""
    bars = range(main[1] - MAIN_TITLE_AND_MENU, main[1])
    face = box_face(before, after, width)
    columns = set()
    for row in range(len(after) // (4 * width)):
        if row in bars:
            continue
        start = 4 * row * width
        columns.update(x for x in range(width) if after[start + 4 * x:start + 4 * x + 3] == face
                       and before[start + 4 * x:start + 4 * x + 3] != face)
    return max(columns) - min(columns) + 1 if columns else 0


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
        # The settings portal, started on demand by this session's bus, reads
        # GNOME's settings from a key file of the test's own.
        cls.settings = tempfile.mkdtemp(prefix="kz-gnome-settings-")
        os.makedirs(os.path.join(cls.settings, "glib-2.0", "settings"))
        os.makedirs(os.path.join(cls.settings, "xdg-desktop-portal"))
        with open(os.path.join(cls.settings, "xdg-desktop-portal", "portals.conf"), "w") as conf:
            conf.write(PORTALS_CONF)
        cls.title_font("DejaVu Sans Bold 11")
        subprocess.run(["dbus-update-activation-environment", "XDG_CURRENT_DESKTOP=GNOME", "GSETTINGS_BACKEND=keyfile",
                        f"XDG_CONFIG_HOME={cls.settings}"], check=True, timeout=10)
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

    @classmethod
    def title_font(cls, font):
        """Sets GNOME's title bar font; the portal tells the change."""
        path = os.path.join(cls.settings, "glib-2.0", "settings", "keyfile")
        with open(path + ".new", "w") as keyfile:
            keyfile.write(TITLE_FONT_SETTINGS.format(font=font))
        os.replace(path + ".new", path)

    @staticmethod
    def portal_title_font():
        """The title bar font as the portal tells it now (its older Read,
        which every version has)."""
        return harness.tool("gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop",
                            "--object-path", "/org/freedesktop/portal/desktop",
                            "--method", "org.freedesktop.portal.Settings.Read",
                            "org.gnome.desktop.wm.preferences", "titlebar-font", timeout=30)

    def start_on_gnome(self):
        """A copy told it runs on GNOME, its main window shown, and where
        the window's light blue is."""
        screen = nested_screen()
        self.start(XDG_CURRENT_DESKTOP="GNOME")
        # Told it is GNOME, Qt 6.8 draws GNOME's own title bar, whose buttons
        # stand elsewhere: settled is the window drawn still.
        self.assertTrue(harness.wait_until(lambda: reading_area(harness.window_image(screen))),
                        "the main window did not appear")
        harness.drawn_still(screen)
        main = harness.wait_until(lambda: reading_area(harness.window_image(screen)))
        self.assertTrue(main, "the main window did not stay")
        return screen, main

    def refuse_next(self, screen, main):
        """Presses Next with no name typed; answers the seconds until its
        box showed and how wide it is, once the box is closed."""
        harness.xdotool("windowfocus", "--sync", str(screen))
        # The screen as it stays without a box: the same twice running, and
        # with the main window in it (a loaded machine may draw a frame of
        # the nested screen without the window).
        shots = []

        def still():
            shots.append(screen_bytes(screen))
            shown = reading_area(harness.window_image(screen)) is not None
            return shots[-1] if shown and len(shots) > 1 and shots[-1][0] == shots[-2][0] else None

        steady = harness.wait_until(still, step=0.1)
        self.assertTrue(steady, "the main window was not drawn still")
        before, width = steady
        harness.xdotool("key", "alt+n")
        pressed = time.monotonic()
        shown = harness.wait_until(lambda: box_shown(before, screen_bytes(screen)[0], width), step=0.002)
        seconds = time.monotonic() - pressed
        self.assertTrue(shown, "no box appeared")
        # Drawn whole: the same width seen twice running.
        widths = []

        def steady():
            widths.append(box_width(main, before, screen_bytes(screen)[0], width))
            return widths[-1] if len(widths) > 1 and widths[-1] == widths[-2] else None

        box = harness.wait_until(steady, step=0.1)
        # A box drawn may take keys a moment later: Return is pressed again
        # only while it is still seen, so no press reaches the main window.
        gone = False
        for _ in range(3):
            harness.xdotool("key", "Return")
            gone = harness.wait_until(lambda: not box_shown(before, screen_bytes(screen)[0], width), timeout=3)
            if gone:
                break
        self.assertTrue(gone, "the box stayed")
        return seconds, box

    def test_time_from_a_refused_next_to_its_box(self):
        screen, main = self.start_on_gnome()
        times = [self.refuse_next(screen, main)[0] for _ in range(TIMED_BOXES)]
        # A figure to read, never judged: a slow machine fails nothing.
        print(f"\nrefused Next to its box on the screen, on GNOME: median {statistics.median(times) * 1000:.0f} ms, "
              f"first {times[0] * 1000:.0f} ms, of {len(times)}", file=sys.stderr)

    def test_a_box_makes_room_for_the_title_font_the_portal_tells(self):
        self.title_font("DejaVu Sans Bold 26")
        harness.wait_until(lambda: "Bold 26" in self.portal_title_font(), timeout=30)
        screen, main = self.start_on_gnome()
        _, large = self.refuse_next(screen, main)
        self.title_font("DejaVu Sans Bold 9")
        self.assertTrue(harness.wait_until(lambda: "Bold 9" in self.portal_title_font()), "the portal did not follow")
        # The program hears of the change a moment later: boxes are asked
        # for until one has followed it, or the time is up.
        def followed():
            small = self.refuse_next(screen, main)[1]
            return small if large > small * 1.4 else None

        small = harness.wait_until(followed, timeout=15)
        self.title_font("DejaVu Sans Bold 11")
        self.assertTrue(small, f"the box did not follow the title font (first {large} px wide)")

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
