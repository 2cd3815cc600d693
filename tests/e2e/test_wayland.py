"""The real program as a native Wayland client of a headless compositor,
driven through the accessibility bus (there is no X display to send keys
to). Run inside a D-Bus session:
    dbus-run-session -- test_wayland.py PATH-TO-PROGRAM"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
import test_accessibility  # noqa: E402
from test_accessibility import AccessibilityBus, find, press  # noqa: E402

BINARY = None
SOCKET = "wayland-kz-test"


class WaylandTest(AccessibilityBus):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The compositor's own runtime folder, private as Wayland wants it.
        cls.runtime = tempfile.mkdtemp(prefix="kz-wayland-")
        os.chmod(cls.runtime, 0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=cls.runtime)
        env.pop("DISPLAY", None)
        cls.compositor = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}", "--idle-time=0"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not harness.wait_until(lambda: os.path.exists(os.path.join(cls.runtime, SOCKET)), timeout=15):
            raise RuntimeError("the Wayland compositor did not start")

    @classmethod
    def tearDownClass(cls):
        cls.compositor.terminate()
        cls.compositor.wait(timeout=10)
        super().tearDownClass()

    def test_runs_natively_and_leaves_by_file_exit(self):
        process = self.desktop.start(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=os.path.join(self.runtime, SOCKET),
                                     DISPLAY="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app = self.application()
        main = self.window(app, harness.MAIN_CAPTION)
        self.assertTrue(harness.wait_until(lambda: main.getState().contains(self.pyatspi.STATE_SHOWING)))
        press(self.control(main, "menu item", "Exit"))
        farewell = harness.wait_until(lambda: find(app, "frame", harness.MAIN_CAPTION)
                                      if find(app, "push button", "Refer A Friend Now") else None)
        self.assertIsNotNone(farewell)
        press(self.control(farewell, "push button", "Exit"))
        self.assertEqual(process.wait(timeout=10), 0, harness.stderr_of(process))
        self.assertNotIn("xcb", harness.stderr_of(process))


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    test_accessibility.BINARY = BINARY
    unittest.main(verbosity=2)
