"""Drives the real program through the accessibility bus, as a screen reader
does. Run inside a D-Bus session on an X display:
    dbus-run-session -- test_accessibility.py PATH-TO-PROGRAM"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from accessible import (FORUM_LINK, AccessibilityBus, Events, click, find, labelled_by,  # noqa: E402
                        place_keyboard, press, text_of, type_into)


class AccessibilityTest(AccessibilityBus):
    def test_reading_and_referral_by_screen_reader(self):
        process = self.desktop.start()
        main_id = harness.wait_for_window(process, harness.MAIN_CAPTION)
        app = self.application(process)
        main = self.window(app, harness.MAIN_CAPTION)

        # Every control has a name a screen reader can speak.
        for role, name in [("text", "First Name"), ("text", "Middle Name"), ("text", "Last Name"),
                           ("push button", "Next"), ("menu item", "Exit"), ("menu item", "About Software"),
                           ("link", FORUM_LINK)]:
            self.control(main, role, name)
        # The date lists go by what they ask for; a screen reader reads each
        # one's entry as its text.
        lists = [self.control(main, "combo box", name) for name in ("Month of birth", "Day of birth", "Year of birth")]
        # Each box is labelled by the label above it; the unseen, disabled
        # Exit button is not there at all.
        for name in ("First Name", "Middle Name", "Last Name"):
            self.assertEqual(labelled_by(self.control(main, "text", name)), name)
        self.assertIsNone(find(main, "push button", "Exit"))

        self.control(main, "text", "First Name").queryEditableText().setTextContents("ANN")
        self.control(main, "text", "Last Name").queryEditableText().setTextContents("LEE")

        # The date with the keyboard alone: Tab from the last name into each
        # list and type the start of the entry.
        place_keyboard(main_id, self.control(main, "text", "Last Name"))
        for keys in (["Tab", "N"], ["Tab", "2", "9"], ["Tab", "1", "9", "9", "9"]):
            harness.xdotool("key", "--delay", "60", *keys)
            time.sleep(0.6)  # longer than the lists' typing interval
        self.assertEqual([text_of(box) for box in lists], ["November", "29", "1999"])

        press(self.control(main, "push button", "Next"))
        result = self.window(app, harness.RESULT_CAPTION)
        # Spoken as the window opens.
        self.assertEqual(result.description, "Your Duda Zizi Zadura is: 5")
        text = text_of(self.control(result, "text", "Your reading"))
        self.assertTrue(text.startswith("Your Duda Zizi Zadura is: 5\n\nThis is one of the most important numbers."), text[:80])
        self.assertIn("Generally people with 5 are very multitalented", text)

        press(self.control(result, "push button", "Back"))
        main = self.window(app, harness.MAIN_CAPTION)
        self.assertEqual(text_of(self.control(main, "text", "First Name")), "ANN")

        press(self.control(main, "menu item", "Exit"))
        farewell = self.farewell(app)
        for name, value in [("Your Name", "Ann Lee"), ("Your Email Address", "ann@example.org"),
                            ("Friend's Name", "Bob"), ("Friend's Email Address", "bob@example.org")]:
            self.control(farewell, "text", name).queryEditableText().setTextContents(value)
        press(self.control(farewell, "push button", "Refer A Friend Now"))
        opened = harness.wait_until(self.desktop.opened)
        self.assertEqual(len(opened), 1)
        self.assertIn("taf1=Ann%20Lee&taf2=ann%40example.org", opened[0])

        press(self.control(farewell, "push button", "Exit"))
        self.assert_ends(process, within=5)

    def test_every_box_heard_as_it_takes_the_focus(self):
        process = self.desktop.start()
        main_id = harness.wait_for_window(process, harness.MAIN_CAPTION)
        app = self.application(process)
        main = self.window(app, harness.MAIN_CAPTION)
        events = Events(self.pyatspi)
        self.addCleanup(events.close)

        # Into empty boxes and back into one with text, which selects it.
        type_into(main_id, self.control(main, "text", "First Name"), "ann")
        events.pump()
        events.seen.clear()
        for key in ("Tab", "Tab", "shift+Tab", "shift+Tab"):
            harness.xdotool("key", key)
            events.pump(quiet=0.3)
        self.assertEqual(events.announced(), ["Middle Name", "Last Name", "Middle Name", "First Name"])

        farewell_id = harness.file_exit(process, main_id)
        farewell = self.farewell(app)
        # The unseen message box is out of the screen reader's reach.
        self.assertIsNone(find(farewell, "text", "Your Message"))
        harness.focus(farewell_id)
        events.pump()
        events.seen.clear()
        # Once round the window with Tab, from Exit back to it: each hint
        # goes as its box takes the focus.
        for _ in range(8):
            harness.xdotool("key", "Tab")
            events.pump(quiet=0.3)
        self.assertEqual(events.announced(), [
            "Visit Runeforum Now (opens its page in your browser)", "Your Name", "Refer A Friend Now",
            "Your Email Address", "Friend's Email Address", "Friend's Name", "Click Here To Visit Zelvora", "Exit"])

        # Typed at once after the Tab, the name replaces the hint all the same.
        harness.xdotool("key", "--delay", "1", "Tab", "Tab", "b", "o", "b")
        your_name = self.control(farewell, "text", "Your Name")
        harness.wait_until(lambda: text_of(your_name) == "bob", timeout=5)
        self.assertEqual(text_of(your_name), "bob")
        # And so with a click into a box.
        friends_name = self.control(farewell, "text", "Friend's Name")
        click(friends_name)
        harness.xdotool("type", "--delay", "1", "eve")
        harness.wait_until(lambda: text_of(friends_name) == "eve", timeout=5)
        self.assertEqual(text_of(friends_name), "eve")

        # The message still goes with the referral.
        for name, value in [("Your Name", "Ann"), ("Your Email Address", "ann@example.org"),
                            ("Friend's Name", "Bob"), ("Friend's Email Address", "bob@example.org")]:
            self.control(farewell, "text", name).queryEditableText().setTextContents(value)
        press(self.control(farewell, "push button", "Refer A Friend Now"))
        opened = harness.wait_until(self.desktop.opened)
        self.assertEqual(len(opened), 1)
        self.assertIn("taf3=Your%20Message%0D%0A", opened[0])


if __name__ == "__main__":
    harness.run()
