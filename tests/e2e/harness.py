"""Runs the real program on the X display of the test (xvfb-run provides one),
each run with its own runtime and config folders and a stand-in xdg-open that
records the addresses it is given; and the steps and checks the tests share."""

import functools
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

MAIN_CAPTION = "KZ Life Path  Number v1.40"
APP_TITLE = "KZ Duda Zizi Zadura"
RESULT_CAPTION = "DudaZizi Zadura"
# Where the program keeps its settings, below XDG_CONFIG_HOME.
SETTINGS = os.path.join("KZSoftware", "KZLifePathNumber.conf")

BINARY = None  # the program under test, named on the command line (see run)

STAND_IN_XDG_OPEN = """#!/bin/sh
printf '%s\\n' "$@" >> "{log}"
printf '%s\\n' "$XDG_ACTIVATION_TOKEN" >> "{log}.tokens"
"""


def stand_in_opener(root):
    """A folder holding an xdg-open that records the addresses it is given,
    to put first on PATH; answers the folder and the record."""
    folder = os.path.join(root, "bin")
    log = os.path.join(root, "xdg-open.log")
    os.makedirs(folder, mode=0o700)
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as script:
        script.write(STAND_IN_XDG_OPEN.format(log=log))
    os.chmod(opener, 0o755)
    return folder, log


def recorded(log):
    """The lines recorded so far: the addresses, or in LOG.tokens the
    activation token each was opened with (empty for none)."""
    try:
        with open(log) as file:
            return file.read().splitlines()
    except FileNotFoundError:
        return []


def tool(*command, timeout=10):
    """What a tool prints, in the C locale: the tests read its words and
    numbers, which a translation or another locale's digits would change."""
    done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=timeout,
                          env=dict(os.environ, LC_ALL="C"))
    return done.stdout


def xdotool(*args, timeout=10):
    return tool("xdotool", *args, timeout=timeout).split()


def wait_until(predicate, timeout=10.0, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def start_service(command, ready, env=None):
    """Starts a server the tests need beside the program (a window manager, a
    compositor, the accessibility bus) and waits until ready() says it serves."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_until(ready, timeout=15):
        stop_service(process)
        raise RuntimeError(f"{command[0]} did not start")
    return process


def stop_service(process):
    process.terminate()
    process.wait(timeout=10)


NOBODY = (65534, 65534)

# qt6ct's settings for its dark colour scheme, in the Fusion style.
DARK_THEME = """[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
"""


class Desktop:
    """Temporary per-user folders shared by the copies a test starts. With
    as_nobody (only for root), the copies run as the unprivileged user nobody,
    so that folder and file permissions mean what they say; with accessible,
    they are on the accessibility bus whether or not a screen reader asked."""

    def __init__(self, binary=None, as_nobody=False, accessible=False):
        self.binary = binary or BINARY
        self.root = tempfile.mkdtemp(prefix="kz-e2e-")
        self.runtime = os.path.join(self.root, "runtime")
        self.config = os.path.join(self.root, "config")
        self.settings = os.path.join(self.config, SETTINGS)
        self.accessible = accessible
        for folder in (self.runtime, self.config):
            os.makedirs(folder, mode=0o700)
        self.bin, self.opened_log = stand_in_opener(self.root)
        self.processes = []
        self.as_nobody = as_nobody
        if as_nobody:
            os.chmod(self.root, 0o755)
            for folder in (self.runtime, self.config):
                os.chown(folder, *NOBODY)
            home = os.path.join(self.root, "home")
            os.makedirs(home)
            os.chown(home, *NOBODY)
            self.home = home
            # The display's cookie, readable by the other user.
            self.xauthority = os.path.join(self.root, "Xauthority")
            source = os.environ.get("XAUTHORITY")
            if source and os.path.exists(source):
                shutil.copyfile(source, self.xauthority)
            else:
                open(self.xauthority, "w").close()
            os.chmod(self.xauthority, 0o644)

    def environment(self, **overrides):
        """The program's environment; an override of None leaves the name unset."""
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "BROWSER",
                     "DEFAULT_BROWSER", "SESSION_MANAGER", "LANGUAGE"):
            env.pop(name, None)
        # English, whatever the language of whoever runs the tests: they look
        # for the English captions. The test of the languages sets its own.
        for name in [name for name in env if name.startswith("LC_")]:
            del env[name]
        env["LANG"] = "C.UTF-8"
        if self.accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["XDG_RUNTIME_DIR"] = self.runtime
        env["XDG_CONFIG_HOME"] = self.config
        env["PATH"] = self.bin + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        if self.as_nobody:
            env["HOME"] = self.home
            env["XAUTHORITY"] = self.xauthority
            env["LSAN_OPTIONS"] = self.readable_suppressions(env.get("LSAN_OPTIONS", ""))
        for name, value in overrides.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env

    def readable_suppressions(self, options):
        """The sanitizer's suppressions, copied where the other user can read them."""
        rewritten = []
        for option in filter(None, options.split(":")):
            name, _, value = option.partition("=")
            if name == "suppressions" and value:
                copy = os.path.join(self.root, "lsan.supp")
                shutil.copyfile(value, copy)
                os.chmod(copy, 0o644)
                option = f"suppressions={copy}"
            rewritten.append(option)
        return ":".join(rewritten)

    def dark_theme(self):
        """The overrides that start a copy under qt6ct's "darker" colour scheme,
        set in qt6ct's settings in this desktop's config folder."""
        folder = os.path.join(self.config, "qt6ct")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "qt6ct.conf"), "w") as settings:
            settings.write(DARK_THEME)
        return {"QT_QPA_PLATFORMTHEME": "qt6ct"}

    def start(self, *arguments, **overrides):
        index = len(self.processes)
        stderr = open(os.path.join(self.root, f"stderr-{index}.txt"), "w+")
        command = [self.binary, *arguments]
        if self.as_nobody:
            command = ["setpriv", f"--reuid={NOBODY[0]}", f"--regid={NOBODY[1]}", "--clear-groups", "--"] + command
        env = self.environment(**overrides)
        if self.as_nobody and "ASAN_OPTIONS" in env:
            # Whole stacks, so that the suppression of Qt 6.8's leak without a
            # session bus (lsan.supp) can name Qt's function: Qt is built
            # without frame pointers, and the quick unwinding stops inside it.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        process = subprocess.Popen(command, env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=stderr)
        process.stderr_file = stderr
        self.processes.append(process)
        return process

    def opened(self):
        return recorded(self.opened_log)

    def opened_with_tokens(self):
        return recorded(self.opened_log + ".tokens")

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait(timeout=10)
            process.stderr_file.close()
        shutil.rmtree(self.root, ignore_errors=True)


class ProgramTest(unittest.TestCase):
    """A test with a desktop of its own for the copies of the program it starts."""

    accessible = False

    def setUp(self):
        self.desktop = Desktop(accessible=self.accessible)

    def tearDown(self):
        self.desktop.close()

    def assert_ends(self, process, within=1.0, silent=False):
        """The program ends by itself within the time, with status 0, no
        sanitizer report and, if silent, nothing at all on its error output."""
        try:
            status = process.wait(timeout=within)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end within %.1f s" % within)
        output = stderr_of(process)
        self.assertEqual(status, 0, output)
        self.assertNotIn("ERROR: AddressSanitizer", output)
        if silent:
            self.assertEqual(output, "")


def run():
    """Runs the tests of the calling script on the program named first on its command line."""
    global BINARY
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(module="__main__", verbosity=2)


def stderr_of(process):
    process.stderr_file.flush()
    process.stderr_file.seek(0)
    return process.stderr_file.read()


def visible_windows(process, name):
    return xdotool("search", "--all", "--pid", str(process.pid), "--onlyvisible", "--name",
                   "^" + name + "$")


def wait_for_window(process, name, timeout=10.0, other_than=()):
    """The first visible window of the process with that caption, other than those given."""
    found = wait_until(lambda: [w for w in visible_windows(process, name) if w not in other_than], timeout)
    if not found:
        windows = xdotool("search", "--all", "--pid", str(process.pid), "--name", ".")
        names = [" ".join(xdotool("getwindowname", w)) for w in windows]
        raise AssertionError(f"no visible window '{name}' of process {process.pid} "
                             f"(alive: {process.poll() is None}, windows: {names}, "
                             f"stderr: {stderr_of(process)!r})")
    return found[0]


def focus(window):
    xdotool("windowfocus", "--sync", window)


# Through the window manager, as a click on a window would: where there is
# one, setting the X focus behind its back (focus) leaves it with a stale
# idea of which window is active.
def activate(window):
    xdotool("windowactivate", "--sync", window)


def press(window, *keys, reach=focus):
    """Gives the window the keyboard (with reach) and presses the keys."""
    reach(window)
    xdotool("key", "--clearmodifiers", *keys)


def move_mouse(x, y):
    """Moves the pointer to a point of the screen and waits until it is there."""
    # xdotool's --sync waits for the pointer to move, forever if it is there already.
    if xdotool("getmouselocation")[:2] != [f"x:{x}", f"y:{y}"]:
        xdotool("mousemove", "--sync", str(x), str(y))


def kill_hard(process):
    process.send_signal(signal.SIGKILL)
    process.wait(timeout=10)


def _send_delete_window(window):
    from Xlib import X, display, error, protocol

    connection = display.Display()
    try:
        target = connection.create_resource_object("window", int(window))
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        target.send_event(event, event_mask=X.NoEventMask)
        # A round trip, not a mere flush: a request flushed on a connection
        # closed right after can be dropped, and the window never hears it.
        connection.sync()
    except error.XError:
        pass  # the window went away meanwhile
    finally:
        connection.close()


def is_viewable(window):
    return window in xdotool("search", "--onlyvisible", "--name", ".")


def answers_ping(window, timeout=5.0):
    """Whether the window's program answers a window manager's ping
    (_NET_WM_PING) within the time: it then hears the messages sent to the
    window, WM_DELETE_WINDOW among them."""
    from Xlib import X, display, error, protocol

    connection = display.Display()
    try:
        root = connection.screen().root
        # The answer goes to the root window, to those that listen there for
        # its own changes (as Qt sends it) or its children's (as Wine does).
        root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        target = connection.create_resource_object("window", int(window))
        protocols = connection.intern_atom("WM_PROTOCOLS")
        ping = connection.intern_atom("_NET_WM_PING")
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        target.send_event(protocol.event.ClientMessage(window=target, client_type=protocols,
                                                       data=(32, [ping, stamp, int(window), 0, 0])),
                          event_mask=X.NoEventMask)
        connection.sync()

        def answered():
            while connection.pending_events():
                event = connection.next_event()
                if (event.type == X.ClientMessage and event.client_type == protocols
                        and list(event.data[1][:3]) == [ping, stamp, int(window)]):
                    return True
            return False

        return wait_until(answered, timeout)
    except error.XError:
        return False  # the window went away meanwhile
    finally:
        connection.close()


def close_box(window):
    """Asks a window to close as its title bar's close box would
    (WM_DELETE_WINDOW), and gives it time to go."""
    # A window that has only just been mapped may not yet listen for it: its
    # answer to a ping says it does.
    answers_ping(window)
    # Once: the synced request arrives, and a second one to a program still
    # busy with the first would be a second click on the close box.
    _send_delete_window(window)
    wait_until(lambda: not is_viewable(window), timeout=6)


def farewell_after(process, main):
    """The farewell window, which has the main window's caption."""
    return wait_for_window(process, MAIN_CAPTION, other_than=[main])


def file_exit(process, main, reach=focus):
    """Chooses File, Exit in the main window; returns the farewell window."""
    press(main, "alt+f", "x", reach=reach)
    return farewell_after(process, main)


def read_a_number(process, main, next_key="alt+n", reach=focus):
    """Types a first and a last name, presses Next and answers the result window."""
    reach(main)
    xdotool("type", "ann")
    press(main, "Tab", "Tab", reach=reach)
    xdotool("type", "lee")
    press(main, next_key, reach=reach)
    return wait_for_window(process, RESULT_CAPTION)


def alive_windows(process):
    return xdotool("search", "--all", "--pid", str(process.pid), "--onlyvisible", "--name", ".")


def window_image(window):
    """The window's pixels as the screen shows them: its rows of (red, green,
    blue)."""
    from Xlib import X, display
    connection = display.Display()
    try:
        target = connection.create_resource_object("window", int(window))
        size = target.get_geometry()
        data = target.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xFFFFFFFF).data
    finally:
        connection.close()
    step = len(data) // (size.width * size.height)  # 4 bytes a pixel: blue, green, red, unused
    return [[(data[at + 2], data[at + 1], data[at])
             for at in range(row * size.width * step, (row + 1) * size.width * step, step)]
            for row in range(size.height)]


# The main window's light blue, behind the reading.
READING_BLUE = (124, 165, 231)


def reading_area(rows):
    """Where the main window's light blue shows in the rows of an image:
    left, top, right, bottom; None where it does not."""
    spots = [(x, y) for y, row in enumerate(rows) for x, colour in enumerate(row) if colour == READING_BLUE]
    if not spots:
        return None
    return (min(x for x, _ in spots), min(y for _, y in spots), max(x for x, _ in spots),
            max(y for _, y in spots))


def light_spots(rows):
    """How many points of an image are light grey or white, as boxes are
    and a compositor's empty screen is not."""
    return sum(1 for row in rows for colour in row if min(colour) >= 200)


def ending_wayland_run():
    """What a Wayland run whose end is judged is started with: under the
    sanitizers the test command has it draw in shared memory, as Mesa's
    software renderer, unloaded before LeakSanitizer reports, leaks a block
    no suppression can name (no title bar is looked at in such a run)."""
    buffers = os.environ.get("KZ_WAYLAND_BUFFERS")
    return {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": buffers} if buffers else {}


def drawn_still(screen, apart=0.2):
    """Waits until the screen is drawn the same twice, a while apart."""
    frames = []

    def still():
        frames.append(window_image(screen))
        return len(frames) > 1 and frames[-1] == frames[-2]

    return wait_until(still, step=apart)


def check_second_start_brings_forward(test, start, screen, minimise):
    """On a compositor nested in the X window screen: the copy start() runs
    is minimised (by minimise()), a second start's box is answered by Return,
    and the running copy comes forward."""
    start = functools.partial(start, **ending_wayland_run())
    running = start()
    test.assertTrue(wait_until(lambda: reading_area(window_image(screen))), "the main window did not appear")

    # A window only just shown may not be the compositor's active one yet,
    # which is the one minimised: asked again until it has gone. Gone means
    # missing from frames a while apart: a loaded nested compositor may draw
    # a single frame without it.
    def gone():
        return reading_area(window_image(screen)) is None

    def minimised():
        # Drawn anew as it is made the active window, and only then minimised.
        drawn_still(screen)
        minimise()
        return wait_until(lambda: gone() and wait_until(lambda: not gone(), timeout=0.5) is False, timeout=2)

    test.assertTrue(wait_until(minimised, step=0), "the main window was not minimised")
    second = start()
    # The second copy's box, alone on the screen, takes the keyboard.
    test.assertTrue(wait_until(lambda: light_spots(window_image(screen)) > 5000),
                    "the second copy's box did not appear")

    # The box is drawn anew as it is given the keyboard (its title bar is
    # Qt's own on Wayland): answered once it is drawn still.
    drawn_still(screen)
    # Likewise the box may not have the keyboard yet: Return again only once
    # the copy, which ends within moments of an answer, is still there well
    # after (the hand-over and the box's wait for it take under three seconds).
    def answered():
        xdotool("windowfocus", "--sync", str(screen))
        xdotool("key", "Return")
        return wait_until(lambda: second.poll() is not None, timeout=4)

    test.assertTrue(wait_until(answered, timeout=15, step=0), "the second copy's box took no answer")
    test.assert_ends(second, within=5)
    test.assertTrue(wait_until(lambda: reading_area(window_image(screen)), timeout=5),
                    "the running copy stayed minimised")
    test.assertIsNone(running.poll())
