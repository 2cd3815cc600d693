"""Drives the real program through the accessibility bus, as a screen reader
does. Run inside a D-Bus session on an X display:
    dbus-run-session -- test_accessibility.py PATH-TO-PROGRAM"""

import os
import subprocess
import sys
import time
import unittest
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

BINARY = None
warnings.simplefilter("ignore", DeprecationWarning)  # pyatspi on its own library
APP_NAME = "KZLifePathNumber"


def find(node, role, name=None, depth=0):
    """The first descendant with the role (and the name, when given)."""
    if node is None or depth > 12:
        return None
    try:
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
        children = list(node)
    except Exception:  # a node that went away while we looked
        return None
    for child in children:
        found = find(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


class AccessibilityBus(unittest.TestCase):
    """The accessibility bus of the test's D-Bus session, and what a screen
    reader sees of the program on it."""

    @classmethod
    def setUpClass(cls):
        cls.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        import pyatspi
        cls.pyatspi = pyatspi

    @classmethod
    def tearDownClass(cls):
        cls.bus.terminate()
        cls.bus.wait(timeout=10)

    def setUp(self):
        self.desktop = harness.Desktop(BINARY)

    def tearDown(self):
        self.desktop.close()

    def application(self):
        def lookup():
            for app in self.pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == APP_NAME:
                    return app
            return None
        app = harness.wait_until(lookup, timeout=10)
        self.assertIsNotNone(app, "the program is not on the accessibility bus")
        return app

    def window(self, app, caption):
        found = harness.wait_until(lambda: find(app, "frame", caption), timeout=10)
        self.assertIsNotNone(found, caption)
        return found

    def control(self, window, role, name):
        found = harness.wait_until(lambda: find(window, role, name), timeout=5)
        self.assertIsNotNone(found, f"{role} '{name}'")
        return found


class AccessibilityTest(AccessibilityBus):
    def test_reading_and_referral_by_screen_reader(self):
        process = self.desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        main_id = harness.wait_for_window(process, harness.MAIN_CAPTION)
        app = self.application()
        main = self.window(app, harness.MAIN_CAPTION)

        # Every control has a name a screen reader can speak.
        for role, name in [("text", "First Name"), ("text", "Middle Name"), ("text", "Last Name"),
                           ("push button", "Next"), ("menu item", "Exit"), ("menu item", "About Software"),
                           ("link", "The Most Popular Online Mystic Discussion Board. Best Resource "
                                    "For Everything Mystic. Visit Runeforum Now")]:
            self.control(main, role, name)
        for description in ("Month of birth", "Day of birth", "Year of birth"):
            self.assertTrue(any(box.description == description
                                for box in self.pyatspi.findAllDescendants(main, lambda n: n.getRoleName() == "combo box")),
                            description)

        self.control(main, "text", "First Name").queryEditableText().setTextContents("ANN")
        self.control(main, "text", "Last Name").queryEditableText().setTextContents("LEE")

        # The date with the keyboard: each list takes the typed start of an entry.
        boxes = self.pyatspi.findAllDescendants(main, lambda n: n.getRoleName() == "combo box")
        by_description = {box.description: box for box in boxes}
        # The date with the keyboard alone: Tab from the last name into each
        # list and type the start of the entry.
        harness.focus(main_id)
        last_name = self.control(main, "text", "Last Name")
        last_name.queryComponent().grabFocus()
        self.assertTrue(harness.wait_until(lambda: last_name.getState().contains(self.pyatspi.STATE_FOCUSED)))
        for keys in (["Tab", "N"], ["Tab", "2", "9"], ["Tab", "1", "9", "9", "9"]):
            harness.xdotool("key", "--delay", "60", *keys)
            time.sleep(0.6)  # longer than the lists' typing interval
        self.assertEqual([by_description[d].name for d in ("Month of birth", "Day of birth", "Year of birth")],
                         ["November", "29", "1999"])

        press(self.control(main, "push button", "Next"))
        result = self.window(app, harness.RESULT_CAPTION)
        reading = self.control(result, "text", "Your reading").queryText()
        text = reading.getText(0, -1)
        self.assertTrue(text.startswith("Your Duda Zizi Zadura is: 5\n\nThis is one of the most important numbers."), text[:80])
        self.assertIn("Generally people with 5 are very multitalented", text)

        press(self.control(result, "push button", "Back"))
        main = self.window(app, harness.MAIN_CAPTION)
        self.assertEqual(self.control(main, "text", "First Name").queryText().getText(0, -1), "ANN")

        press(self.control(main, "menu item", "Exit"))
        farewell = harness.wait_until(lambda: find(app, "frame", harness.MAIN_CAPTION)
                                      if find(app, "push button", "Refer A Friend Now") else None)
        self.assertIsNotNone(farewell)
        for name, value in [("Your Name", "Ann Lee"), ("Your Email Address", "ann@example.org"),
                            ("Friend's Name", "Bob"), ("Friend's Email Address", "bob@example.org")]:
            self.control(farewell, "text", name).queryEditableText().setTextContents(value)
        press(self.control(farewell, "push button", "Refer A Friend Now"))
        opened = harness.wait_until(self.desktop.opened)
        self.assertEqual(len(opened), 1)
        self.assertIn("taf1=Ann%20Lee&taf2=ann%40example.org", opened[0])

        press(self.control(farewell, "push button", "Exit"))
        self.assertEqual(process.wait(timeout=5), 0)


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
