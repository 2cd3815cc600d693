"""The program on KDE's kwin. On X11 kwin draws the message boxes' titles in
KDE's title font, here set large and bold as a user may set it, and shortens
a title that does not fit with an ellipsis: the narrowest box keeps its whole
title, at scale factors 1 and 2 (kwin with Breeze title bars on the test's X
display). On Wayland (kwin nested in a window of the test's X display) kwin
lets a window come forward only with a token from the window the user last
used: a second start brings the running copy forward all the same. Runs
inside a D-Bus session:
    dbus-run-session -- test_kde.py PATH-TO-PROGRAM"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import APP_TITLE, MAIN_CAPTION  # noqa: E402

# KDE's settings as a user with a large bold title font has them: kwin reads
# them through KDE's platform theme, the program from the same file.
KDEGLOBALS = "[WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n"


def plasma_version():
    """5 with KWin 5 (Debian 12), 6 with KWin 6 (Debian 13)."""
    found = re.search(r"^(?:\d+:)?(\d+)\.", harness.tool("dpkg-query", "-W", "-f=${Version}", "kwin-x11"))
    return found.group(1) if found else "5"


KDE_SESSION = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true", "KDE_SESSION_VERSION": plasma_version()}


def write_kdeglobals(folder):
    with open(os.path.join(folder, "kdeglobals"), "w") as settings:
        settings.write(KDEGLOBALS)


def frame_extents(window):
    """The widths of the window manager's frame: left, right, top, bottom."""
    words = harness.tool("xprop", "-id", window, "_NET_FRAME_EXTENTS").split("=")
    if len(words) < 2:
        return None
    extents = [int(word) for word in words[1].split(",")]
    return extents if len(extents) == 4 and extents[2] > 0 else None


def title_bar(window):
    """The rows of (red, green, blue) of the window's title bar, as the screen
    shows it."""
    from Xlib import X, display
    left, right, top, _ = frame_extents(window)
    geometry = harness.xdotool("getwindowgeometry", "--shell", window)
    values = dict(word.split("=", 1) for word in geometry)
    x, y, width = int(values["X"]), int(values["Y"]), int(values["WIDTH"])
    connection = display.Display()
    try:
        root = connection.screen().root
        data = root.get_image(x - left, y - top, width + left + right, top, X.ZPixmap, 0xFFFFFFFF).data
    finally:
        connection.close()
    full = width + left + right
    return [[(data[at + 2], data[at + 1], data[at]) for at in range(row * full * 4, (row + 1) * full * 4, 4)]
            for row in range(top)]


def ink_runs(rows):
    """What is drawn on the bar, as runs of columns with something drawn in
    them, each with the rows its drawing spans: (first, last, top, bottom)."""
    counts = {}
    for row in rows:
        for colour in row:
            counts[colour] = counts.get(colour, 0) + 1
    background = max(counts, key=counts.get)

    def inked(colour):
        return sum(abs(a - b) for a, b in zip(colour, background)) > 150

    # A line across the whole bar (Breeze 6 draws one under the title) is
    # no drawing of the title's.
    rows = [row for row in rows if sum(inked(colour) for colour in row) < 0.9 * len(row)]
    runs = []
    for column in range(len(rows[0])):
        drawn = [row for row in range(len(rows)) if inked(rows[row][column])]
        if not drawn:
            continue
        if runs and runs[-1][1] == column - 1:
            first, _, top, bottom = runs[-1]
            runs[-1] = (first, column, min(top, drawn[0]), max(bottom, drawn[-1]))
        else:
            runs.append((column, column, drawn[0], drawn[-1]))
    # Nor is the frame's edge or corner, which reaches the bar's top or
    # bottom: the title and the buttons stand clear of both.
    return [run for run in runs if run[2] > 0 and run[3] < len(rows) - 1]


def ellipsis_in(runs):
    """Whether three small dots stand side by side on one line, as an
    ellipsis does: the title has no full stop, so only a shortened one has."""
    tallest = max(bottom - top + 1 for _, _, top, bottom in runs)

    def dot(run):
        first, last, top, bottom = run
        return last - first + 1 <= tallest // 3 and bottom - top + 1 <= tallest // 3

    for at in range(len(runs) - 2):
        three = runs[at:at + 3]
        if all(dot(run) for run in three) and max(r[3] for r in three) - min(r[3] for r in three) <= 1:
            return True
    return False


def drawn_title(window):
    """What is drawn on the window's title bar, once a title is."""
    runs = ink_runs(title_bar(window))
    # The icon, the buttons and a dozen letters or more.
    return runs if len(runs) > 10 else None


class KdeTest(harness.ProgramTest):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="kz-kde-")
        config = os.path.join(cls.home, "config")
        runtime = os.path.join(cls.home, "runtime")
        os.makedirs(config)
        os.makedirs(runtime, mode=0o700)
        write_kdeglobals(config)
        # No compositing: the title bars are all the test looks at.
        env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime, KWIN_COMPOSE="N", **KDE_SESSION)
        cls.window_manager = harness.start_service(
            ["kwin_x11", "--replace"], env=env,
            ready=lambda: "window id" in harness.tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.window_manager)

    def test_the_narrowest_box_keeps_its_whole_title(self):
        write_kdeglobals(self.desktop.config)
        for scale in ("1", "2"):
            with self.subTest(scale=scale):
                process = self.desktop.start(QT_SCALE_FACTOR=scale, **KDE_SESSION)
                try:
                    self.check_whole_title(process, scale)
                finally:
                    harness.kill_hard(process)

    def check_whole_title(self, process, scale):
        main = harness.wait_for_window(process, MAIN_CAPTION)
        # Next with no name: "Please Enter Your First Name", the shortest
        # message in English.
        harness.press(main, "alt+n", reach=harness.activate)
        box = harness.wait_for_window(process, APP_TITLE)
        self.assertTrue(harness.wait_until(lambda: frame_extents(box)), "kwin framed no box")
        # Drawn once kwin has laid the title out.
        runs = harness.wait_until(lambda: drawn_title(box))
        self.assertTrue(runs, "no title drawn")
        self.assertFalse(ellipsis_in(runs), f"the title is shortened at scale {scale}: {runs}")


def nested_screen():
    """The X window kwin shows its Wayland screen in."""
    found = re.search(r'(0x[0-9a-f]+) "KDE Wayland Compositor', harness.tool("xwininfo", "-root", "-children"))
    return int(found.group(1), 16) if found else None


def kwin_script(path):
    """Runs the script in kwin, through its D-Bus interface."""
    for method, arguments in (("loadScript", [path]), ("start", [])):
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.kde.KWin", "--object-path", "/Scripting",
                        "--method", f"org.kde.kwin.Scripting.{method}", *arguments],
                       check=True, stdout=subprocess.DEVNULL, timeout=10)


class KdeWaylandTest(harness.ProgramTest):
    SOCKET = "wayland-kz-kde"

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="kz-kde-wayland-")
        cls.runtime = os.path.join(cls.home, "runtime")
        os.makedirs(cls.runtime, mode=0o700)
        # A copy: the installed one carries a file capability, which keeps it
        # from starting as root.
        compositor = os.path.join(cls.home, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), compositor)
        env = dict(os.environ, XDG_RUNTIME_DIR=cls.runtime, **KDE_SESSION)
        cls.compositor = harness.start_service(
            [compositor, "--x11-display", os.environ["DISPLAY"], "--socket", cls.SOCKET, "--width", "1000",
             "--height", "700"], env=env,
            ready=lambda: os.path.exists(os.path.join(cls.runtime, cls.SOCKET)) and nested_screen())

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.compositor)

    def start(self, **overrides):
        return self.desktop.start(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=os.path.join(self.runtime, self.SOCKET),
                                  DISPLAY="", **overrides)

    def test_a_second_start_brings_the_minimised_copy_forward(self):
        script = os.path.join(self.home, "minimise.js")
        with open(script, "w") as text:
            # KWin 6 calls it activeWindow, KWin 5 activeClient.
            text.write("(workspace.activeWindow || workspace.activeClient).minimized = true;\n")
        harness.check_second_start_brings_forward(self, self.start, nested_screen(), lambda: kwin_script(script))


if __name__ == "__main__":
    harness.run()
