"""The real program on a managed desktop: a real window manager (xfwm4, the
strictest about focus) on the test's X display, inside a D-Bus session.
    dbus-run-session -- test_desktop.py PATH-TO-PROGRAM"""

import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessible  # noqa: E402
import harness  # noqa: E402
from accessible import FORUM_LINK, AccessibilityBus, find, find_all  # noqa: E402
from harness import APP_TITLE, MAIN_CAPTION, RESULT_CAPTION, activate  # noqa: E402

READING_BLUE = (124, 165, 231)
# The controls that show a text, and how far inside their edges it lies.
TEXT_ROLES = {"label": 0, "link": 0, "push button": 3, "toggle button": 3, "check box": 3, "text": 3,
              "combo box": 3}


def active_window():
    return harness.xdotool("getactivewindow")


def enter_in_the_farewell_window(test, process, farewell):
    """The farewell window, active on its own, takes Enter on its Exit with
    no click, and the program ends."""
    def settled():
        return active_window() == [farewell] and harness.xdotool("getwindowfocus") == [farewell]

    test.assertTrue(harness.wait_until(settled, timeout=5),
                    f"the farewell window is not active with the keyboard: {active_window()} is active, "
                    f"the keyboard reaches {harness.xdotool('getwindowfocus')}")
    time.sleep(0.3)  # as a person would take a moment to read it
    # Still so: a window the window manager was slow to hand the keyboard is
    # shown anew, once (DesktopWorkarounds::insistOnKeyboard).
    test.assertTrue(harness.wait_until(settled, timeout=5), "the farewell window lost the keyboard")
    harness.xdotool("key", "Return")
    test.assert_ends(process, within=5)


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


def contrast(first, second):
    """WCAG's contrast ratio of two colours, 1 (none) to 21 (black on white)."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first) + 0.05, luminance(second) + 0.05), reverse=True)
    return lighter / darker


def text_contrast(rows, left, top, right, bottom):
    """How far what is drawn in the area stands out from its commonest
    colour, the background: 1 where a text is drawn in its background's colour."""
    counts = {}
    for row in rows[top:bottom]:
        for colour in row[left:right]:
            counts[colour] = counts.get(colour, 0) + 1
    background = max(counts, key=counts.get)
    return max(contrast(colour, background) for colour in counts)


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


def framed(window):
    """Waits until the window manager has framed the window and the frame
    stands still: the same place and size twice running."""
    seen = []

    def still():
        if "=" not in harness.tool("xprop", "-id", window, "_NET_FRAME_EXTENTS"):
            return False
        seen.append(frame_rect(window))
        return len(seen) > 1 and seen[-1] == seen[-2]
    return harness.wait_until(still, timeout=5)


def painted(window):
    """The window's pixels once it has finished painting: the same twice running."""
    seen = [harness.window_image(window)]

    def still():
        seen.append(harness.window_image(window))
        return seen[-1] == seen[-2]
    harness.wait_until(still, timeout=5)
    return seen[-1]


def stacking():
    """The managed windows, bottom to top."""
    listed = harness.tool("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1]
    return [str(int(window, 16)) for window in listed.replace(",", " ").split()]


def above(upper, lower):
    order = stacking()
    return upper in order and lower in order and order.index(upper) > order.index(lower)


STAND_IN_BROWSER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stand_in_browser.py")


def open_in_stand_in_browser(desktop):
    """Has the program's xdg-open start a stand-in browser, a plain X window
    named "Stand-in browser", which records the address as before."""
    with open(os.path.join(desktop.bin, "xdg-open"), "w") as opener:
        opener.write(f'#!/bin/sh\n{sys.executable} {STAND_IN_BROWSER} "{desktop.opened_log}" "$1" '
                     ">/dev/null 2>&1 &\n")


def screen_size():
    value = window_info("-root")
    return int(value["Width"]), int(value["Height"])


class DesktopTest(AccessibilityBus):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # Managing the screen, once it names itself on the root window.
        cls.window_manager = harness.start_service(
            ["xfwm4", "--replace", "--compositor=off"],
            ready=lambda: "window id" in harness.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.window_manager)
        super().tearDownClass()

    def setUp(self):
        super().setUp()
        self.process = self.desktop.start()
        self.main = harness.wait_for_window(self.process, MAIN_CAPTION)

    def shown(self, caption):
        """The window with the caption, as the accessibility bus shows it."""
        return self.window(self.application(self.process), caption)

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
                enter_in_the_farewell_window(self, self.process, farewell)

    def test_the_farewell_window_is_centred_frame_and_all(self):
        farewell = harness.file_exit(self.process, self.main, reach=activate)
        self.assertTrue(framed(farewell))
        x, y, width, height = frame_rect(farewell)
        screen_width, screen_height = screen_size()
        self.assertLessEqual(abs(2 * x + width - screen_width), 2, (x, width))
        self.assertLessEqual(abs(2 * y + height - screen_height), 2, (y, height))

    def test_the_main_window_keeps_its_size(self):
        before = harness.xdotool("getwindowgeometry", self.main)
        harness.xdotool("windowsize", self.main, "900", "700")
        time.sleep(0.5)  # a size that does not change: nothing to wait for
        self.assertEqual(harness.xdotool("getwindowgeometry", self.main), before)

    def test_a_double_click_on_a_link_opens_one_page(self):
        activate(self.main)
        accessible.click(self.control(self.shown(MAIN_CAPTION), "link", FORUM_LINK), times=2)
        self.assertTrue(harness.wait_until(self.desktop.opened, timeout=5))
        time.sleep(1.0)  # time for a second page, if one were coming: nothing to wait for
        self.assertEqual(self.desktop.opened(), ["https://www.kzsoftworks.example"])

    def test_a_mouse_selection_of_the_reading_does_not_leave_the_program(self):
        read_a_number(self.process, self.main)
        reading = self.control(self.shown(RESULT_CAPTION), "text", "Your reading")
        # From the reading's top left corner across most of its lines, short of its scroll bar.
        path = [accessible.point(reading, *share) for share in ((0.02, 0.05), (0.23, 0.27), (0.58, 0.58), (0.94, 0.88))]
        harness.move_mouse(*path[0])
        harness.xdotool("mousedown", "1")
        for x, y in path[1:]:
            harness.move_mouse(x, y)
        harness.xdotool("mouseup", "1")
        self.assertTrue(harness.wait_until(lambda: reading.queryText().getNSelections() > 0, timeout=5),
                        "the drag selected nothing")
        for held in selections():
            self.assertNotIn("Duda Zizi Zadura", held)
            self.assertNotIn("important numbers", held)

    def test_text_copied_in_another_program_outlives_the_reading(self):
        copied = "copied in another program"
        owners = [subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i"], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                  for selection in ("primary", "clipboard")]
        try:
            for owner in owners:
                owner.stdin.write(copied.encode())
                owner.stdin.close()
            self.assertTrue(harness.wait_until(lambda: selections() == [copied, copied]), selections())
            result = read_a_number(self.process, self.main)
            reading = self.control(self.shown(RESULT_CAPTION), "text", "Your reading")
            for share in ((0.1, 0.1), (0.5, 0.5), (0.8, 0.3)):
                harness.move_mouse(*accessible.point(reading, *share))
            time.sleep(0.5)  # what another program copied stays: nothing to wait for
            self.assertEqual(selections(), [copied, copied])
            # A copy made from the reading itself goes at the next move, as ever.
            accessible.place_keyboard(result, reading)
            press(result, "ctrl+a", "ctrl+c")
            self.assertTrue(harness.wait_until(lambda: "important numbers" in selections()[1]), selections())
            harness.move_mouse(*accessible.point(reading, 0.4, 0.4))
            self.assertTrue(harness.wait_until(lambda: not any("important numbers" in held for held in selections()),
                                               timeout=5), selections())
        finally:
            for owner in owners:
                owner.terminate()
                owner.wait(timeout=10)

    def test_a_second_start_brings_the_minimised_first_copy_forward(self):
        activate(self.main)
        harness.xdotool("windowminimize", "--sync", self.main)
        self.assertTrue(harness.wait_until(lambda: not harness.is_viewable(self.main)))
        second = self.desktop.start()
        box = harness.wait_for_window(second, APP_TITLE)
        # Restored before the message shows, and the message in front of it.
        self.assertTrue(harness.is_viewable(self.main))
        self.assertTrue(harness.wait_until(lambda: active_window() == [box], timeout=5), active_window())
        press(box, "Return")
        self.assertEqual(second.wait(timeout=10), 0)
        self.assertTrue(harness.wait_until(lambda: active_window() == [self.main], timeout=5),
                        f"the first copy's window is not active ({active_window()})")
        self.assertTrue(harness.wait_until(lambda: harness.xdotool("getwindowfocus") == [self.main]))

    def settled_farewell(self):
        """The farewell window, active. Where the window manager has not given
        it the keyboard at once, the program shows it anew, as another X
        window: that one is answered."""
        harness.file_exit(self.process, self.main, reach=activate)
        # Past the program's one retry, a timer of its own with nothing to
        # see before it fires.
        time.sleep(0.5)
        farewell = harness.wait_for_window(self.process, MAIN_CAPTION)
        self.assertTrue(harness.wait_until(lambda: active_window() == [farewell], timeout=5))
        return farewell

    def test_what_the_farewell_window_opens_comes_up_in_front_and_the_keyboard_comes_back(self):
        open_in_stand_in_browser(self.desktop)
        farewell = self.settled_farewell()
        window = next(w for w in find_all(self.application(self.process), "frame")
                      if find(w, "link", "Click Here To Visit Zelvora"))

        def use(name, *keys):
            # The control takes the focus in the active window; the keys follow.
            node = harness.wait_until(lambda: self.pyatspi.findDescendant(window, lambda n: n.name == name))
            self.assertIsNotNone(node, name)
            node.queryComponent().grabFocus()
            self.assertTrue(harness.wait_until(lambda: accessible.is_focused(node), timeout=5), name)
            harness.xdotool("key", "--clearmodifiers", *keys)

        def refer():
            for name, typed in [("Your Name", "Ann"), ("Your Email Address", "ann@example.org"),
                                ("Friend's Name", "Bob"), ("Friend's Email Address", "bob@example.org")]:
                use(name)
                harness.xdotool("type", "--delay", "5", typed)
            harness.xdotool("key", "--clearmodifiers", "alt+n")

        ways = {
            "Runeforum": lambda: use("Visit Runeforum Now (opens its page in your browser)", "space"),
            "Zelvora": lambda: use("Click Here To Visit Zelvora", "Return"),
            "the referral": refer,
        }
        for way, act in ways.items():
            with self.subTest(way):
                for leftover in harness.xdotool("search", "--name", "^Stand-in browser$"):
                    harness.close_box(leftover)  # from a way that failed
                opened = len(self.desktop.opened())
                act()
                browser = harness.wait_until(lambda: harness.xdotool("search", "--name", "^Stand-in browser$"),
                                             timeout=10)
                self.assertTrue(browser, f"no page opened ({self.desktop.opened()[opened:]})")
                self.assertEqual(len(self.desktop.opened()), opened + 1)
                self.assertTrue(harness.wait_until(lambda: above(browser[0], farewell), timeout=5), stacking())
                self.assertTrue(harness.wait_until(lambda: active_window() == browser, timeout=5), active_window())
                harness.close_box(browser[0])
                self.assertTrue(harness.wait_until(lambda: harness.xdotool("getwindowfocus") == [farewell], timeout=5),
                                f"the keyboard does not come back to the farewell window: "
                                f"{harness.xdotool('getwindowfocus')}")
                self.assertEqual(active_window(), [farewell])
                # On top again.
                self.assertIn("_NET_WM_STATE_ABOVE", harness.tool("xprop", "-id", farewell, "_NET_WM_STATE"))
        # Typed keys reach it, with no click: Exit by its mnemonic.
        harness.xdotool("key", "alt+x")
        self.assert_ends(self.process, within=5)

    def test_a_second_start_shows_its_message_in_front_of_the_farewell_window(self):
        farewell = self.settled_farewell()
        second = self.desktop.start()
        box = harness.wait_for_window(second, APP_TITLE)
        self.assertTrue(harness.wait_until(lambda: above(box, farewell), timeout=5), stacking())
        self.assertTrue(harness.wait_until(lambda: active_window() == [box], timeout=5), active_window())
        harness.xdotool("key", "Return")
        self.assertEqual(second.wait(timeout=10), 0)
        self.assertTrue(harness.wait_until(lambda: harness.xdotool("getwindowfocus") == [farewell], timeout=5),
                        f"the keyboard does not come back to the farewell window: {harness.xdotool('getwindowfocus')}")
        harness.xdotool("key", "alt+x")
        self.assert_ends(self.process, within=5)

    def test_the_closed_lists_are_the_designed_blue(self):
        # The month list's face, right of its text and left of its arrow.
        main = self.shown(MAIN_CAPTION)
        month = accessible.find(main, "combo box", "Month of birth")
        (left, top), (window_left, window_top) = accessible.point(month, 0, 0), accessible.point(main, 0, 0)
        x = left - window_left + 62
        for y in (top - window_top + 4, top - window_top + 16):
            self.assertEqual(pixel(self.main, x, y), READING_BLUE, f"at {x}, {y}")

    def contrasts(self, window, frame, prefix):
        """The contrast of every text the window shows and the text, by window,
        role and place among the controls of that role: which offer label is
        on top changes from run to run."""
        rows = painted(window)
        origin = accessible.point(frame, 0, 0)
        found = {}
        roles = {accessible.role_of(role): role for role in TEXT_ROLES}
        controls = self.pyatspi.findAllDescendants(
            frame, lambda n: n.getRole() in roles and n.getState().contains(self.pyatspi.STATE_SHOWING))
        for index, control in enumerate(controls):
            role = roles[control.getRole()]
            margin = TEXT_ROLES[role]
            box = control.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
            left, top = max(box.x - origin[0] + margin, 0), max(box.y - origin[1] + margin, 0)
            right = min(box.x - origin[0] + box.width - margin, len(rows[0]))
            bottom = min(box.y - origin[1] + box.height - margin, len(rows))
            if left < right and top < bottom:  # not out of sight
                found[f"{prefix} {role} {index}"] = (
                    text_contrast(rows, left, top, right, bottom), control.name)
        return found

    def every_window(self, process):
        """The contrasts of the main, result and farewell windows of a copy
        just started, which then ends."""
        app = self.application(process)
        main = harness.wait_for_window(process, MAIN_CAPTION)
        found = self.contrasts(main, self.window(app, MAIN_CAPTION), "main")
        result = read_a_number(process, main)
        found.update(self.contrasts(result, self.window(app, RESULT_CAPTION), "result"))
        harness.close_box(result)
        farewell = harness.farewell_after(process, main)
        found.update(self.contrasts(farewell, self.farewell(app), "farewell"))
        harness.kill_hard(process)
        return found

    def test_every_text_keeps_its_contrast_in_a_dark_theme(self):
        # Against the same windows on this desktop, which has no theme.
        designed = self.every_window(self.process)
        # The farewell window's support paragraph, black on white as designed.
        self.assertTrue(any(ratio > 15 for key, (ratio, _) in designed.items() if key.startswith("farewell label")))
        themed = self.every_window(self.desktop.start(**self.desktop.dark_theme()))
        self.assertEqual(sorted(themed), sorted(designed))
        lost = [f"{key} '{name}' {themed[key][0]:.1f}:1 (designed {ratio:.1f}:1)"
                for key, (ratio, name) in sorted(designed.items()) if themed[key][0] < 0.95 * ratio]
        self.assertEqual(lost, [])


class Screen:
    """A screen of its own size, managed by xfwm4, that the harness's tools and
    the program reach while the test runs in it."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                        "-nolisten", "tcp", "-noreset"], pass_fds=[write],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        self.saved = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = ":" + number
        try:
            self.window_manager = harness.start_service(
                ["xfwm4", "--replace", "--compositor=off"],
                ready=lambda: "window id" in harness.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        except RuntimeError:
            self.close()
            raise

    def close(self):
        if getattr(self, "window_manager", None):
            harness.stop_service(self.window_manager)
        harness.stop_service(self.server)
        if self.saved is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved


class ScreenSizeTest(harness.ProgramTest):
    """Every window, title bar and all, on a screen too small for its designed
    size at the desktop's scale factor."""

    def assert_on_screen(self, window, what):
        x, y, width, height = frame_rect(window)
        screen_width, screen_height = screen_size()
        self.assertTrue(x >= 0 and y >= 0 and x + width <= screen_width and y + height <= screen_height,
                        f"{what}: frame {width}x{height} at {x},{y} on a {screen_width}x{screen_height} screen")
        return x, y, width, height

    def test_every_window_lies_on_the_screen(self):
        for scale, width, height in (("2", 1366, 768), ("1.5", 1024, 768), ("1.25", 800, 600)):
            with self.subTest(scale=scale, screen=f"{width}x{height}"):
                screen = Screen(width, height)
                try:
                    self.check_windows(self.desktop.start(QT_SCALE_FACTOR=scale), scale)
                finally:
                    screen.close()

    def check_windows(self, process, scale):
        main = harness.wait_for_window(process, MAIN_CAPTION)
        self.assertTrue(framed(main))
        main_x, main_y, _, _ = self.assert_on_screen(main, "main window")
        press(main, "alt+h", "a")
        about = harness.wait_for_window(process, MAIN_CAPTION, other_than=[main])
        self.assertTrue(framed(about))
        self.assert_on_screen(about, "about window")
        press(about, "Escape")
        self.assertTrue(harness.wait_until(lambda: not harness.is_viewable(about)))

        result = read_a_number(process, main)
        self.assertTrue(framed(result))
        x, y, width, height = self.assert_on_screen(result, "result window")
        # Where the main window was, unless that would take it off the
        # screen; to the pixel the scaled frame is rounded to.
        screen_width, screen_height = screen_size()
        near = 1 + math.ceil(float(scale))
        self.assertTrue(abs(x - main_x) <= near or x + width + near >= screen_width, (x, main_x))
        self.assertTrue(abs(y - main_y) <= near or y + height + near >= screen_height, (y, main_y))

        press(result, "alt+F4")
        farewell = harness.farewell_after(process, main)
        self.assertTrue(framed(farewell))
        self.assert_on_screen(farewell, "farewell window")
        # Its Exit, with the focus, still answers.
        enter_in_the_farewell_window(self, process, farewell)


if __name__ == "__main__":
    harness.run()
