"""The real program as a native Wayland client of a headless compositor,
driven through the accessibility bus (there is no X display to send keys
to). Run inside a D-Bus session:
    dbus-run-session -- test_wayland.py PATH-TO-PROGRAM"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from accessible import AccessibilityBus, press  # noqa: E402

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
        cls.compositor = harness.start_service(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={SOCKET}", "--idle-time=0"],
            ready=lambda: os.path.exists(os.path.join(cls.runtime, SOCKET)), env=env)

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.compositor)
        super().tearDownClass()

    def test_runs_natively_and_leaves_by_file_exit(self):
        process = self.desktop.start(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=os.path.join(self.runtime, SOCKET),
                                     DISPLAY="")
        app = self.application(process)
        main = self.window(app, harness.MAIN_CAPTION)
        self.assertTrue(harness.wait_until(lambda: main.getState().contains(self.pyatspi.STATE_SHOWING)))
        press(self.control(main, "menu item", "Exit"))
        farewell = self.farewell(app)
        press(self.control(farewell, "push button", "Exit"))
        self.assert_ends(process, within=10)
        self.assertNotIn("xcb", harness.stderr_of(process))


if __name__ == "__main__":
    harness.run()
