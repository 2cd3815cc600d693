"""The program as a screen reader sees it over the accessibility bus (AT-SPI):
windows and controls found by role and accessible name, and the mouse and
keys a person would use on them. Tests with it run inside a D-Bus session:
    dbus-run-session -- test_....py PATH-TO-PROGRAM

An AT-SPI action answers only once the program has handled it, so one that
opens a modal window blocks the caller until that window closes: such
controls get a key or a mouse click instead."""

import time
import warnings

import harness

APP_NAME = "KZLifePathNumber"
FORUM_LINK = ("The Most Popular Online Mystic Discussion Board. Best Resource "
              "For Everything Mystic. Visit Runeforum Now")


def role_of(name):
    """The role constant of a role written as at-spi2 2.46 names it ("push
    button", "text"). Roles are compared by constant: their names change
    between versions (2.56 says "button" and "entry")."""
    import pyatspi
    return getattr(pyatspi, "ROLE_" + name.upper().replace(" ", "_"))


def find(node, role, name=None, depth=0):
    """The first descendant with the role (and the name, when given)."""
    if node is None or depth > 12:
        return None
    wanted = role_of(role) if isinstance(role, str) else role
    try:
        if node.getRole() == wanted and (name is None or node.name == name):
            return node
        children = list(node)
    except Exception:  # a node that went away while we looked
        return None
    for child in children:
        found = find(child, wanted, name, depth + 1)
        if found is not None:
            return found
    return None


def find_all(node, role):
    import pyatspi
    wanted = role_of(role)
    return pyatspi.findAllDescendants(node, lambda n: n.getRole() == wanted)


def press(node):
    """The control's own action, as a screen reader triggers it."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def text_of(node):
    return node.queryText().getText(0, -1)


def labelled_by(node):
    """The name of the label that names the control, if one does."""
    import pyatspi
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return None


def is_focused(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def point(node, across, down):
    """A point of the control on the screen, at those shares of its width and
    height. AT-SPI gives logical pixels; the tests run at scale 1, where they
    are the X server's."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + int(box.width * across), box.y + int(box.height * down)


def click(node, times=1):
    """Clicks the middle of the control with the mouse, as a person would."""
    x, y = point(node, 0.5, 0.5)
    harness.move_mouse(x, y)
    harness.xdotool("click", "--repeat", str(times), "--delay", "80", "1")


def place_keyboard(window, node):
    """Gives the window the keyboard and the control the focus in it."""
    harness.focus(window)
    node.queryComponent().grabFocus()
    if not harness.wait_until(lambda: is_focused(node), timeout=5):
        raise AssertionError(f"{node.getRoleName()} '{node.name}' did not take the focus")


def type_into(window, box, text):
    """Types into a box of the window, with the keyboard."""
    place_keyboard(window, box)
    harness.xdotool("type", "--delay", "5", text)


class Events:
    """The focus, caret and text events the program sends over the bus, in
    the order a screen reader receives them, each as (kind, source, detail)."""

    KINDS = ("object:state-changed:focused", "object:text-caret-moved", "object:text-changed")

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.seen = []
        pyatspi.Registry.registerEventListener(self._record, *self.KINDS)

    def _record(self, event):
        self.seen.append((event.type, event.source, event.detail1))

    def pump(self, quiet=0.5):
        """Takes in what arrives until the bus has been quiet for that long."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        last, count = time.monotonic(), len(self.seen)
        while time.monotonic() - last < quiet:
            while context.pending():
                context.iteration(False)
            if len(self.seen) != count:
                last, count = time.monotonic(), len(self.seen)
            time.sleep(0.02)

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._record, *self.KINDS)

    def announced(self):
        """The names a screen reader speaks as the focus moves, as Orca 43
        decides: a focus event on anything but what it holds as the focus is
        spoken; a caret event from a box that has the focus (by the time the
        reader looks, so from the box that takes it next) makes that box the
        focus without a word, and the box's own focus event is then passed
        over as nothing new."""
        focused = [(index, source) for index, (kind, source, detail) in enumerate(self.seen)
                   if kind == "object:state-changed:focused" and detail == 1]
        locus, spoken = None, []
        for index, (kind, source, detail) in enumerate(self.seen):
            if kind == "object:state-changed:focused" and detail == 1:
                if source != locus:
                    spoken.append(source.name)
                locus = source
            elif kind == "object:text-caret-moved" and source != locus:
                taking = next((taker for at, taker in focused if at > index), None)
                if source == taking:
                    locus = source
        return spoken


def bus_is_up():
    """Whether the accessibility bus's launcher has its name on the session bus."""
    return "boolean true" in harness.tool(
        "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")


class AccessibilityBus(harness.ProgramTest):
    """The accessibility bus of the test's D-Bus session, and what a screen
    reader sees of the program on it."""

    accessible = True

    @classmethod
    def setUpClass(cls):
        # pyatspi on its own library; set here, as the test runner sets its
        # own filters after the modules are loaded.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        cls.bus = harness.start_service(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                        ready=bus_is_up)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", ImportWarning)  # GObject's importer, loading pyatspi
            import pyatspi
        cls.pyatspi = pyatspi

    @classmethod
    def tearDownClass(cls):
        harness.stop_service(cls.bus)

    def application(self, process):
        """That copy of the program on the bus."""
        def lookup():
            for app in self.pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.name == APP_NAME and app.get_process_id() == process.pid:
                        return app
                except Exception:  # an application that left meanwhile
                    pass
            return None
        app = harness.wait_until(lookup, timeout=10)
        self.assertIsNotNone(app, "the program is not on the accessibility bus")
        return app

    def window(self, app, caption):
        found = harness.wait_until(lambda: find(app, "frame", caption), timeout=10)
        self.assertIsNotNone(found, caption)
        return found

    def farewell(self, app, refer="Refer A Friend Now"):
        """The farewell window: the main window's caption, with the referral's button."""
        def lookup():
            try:
                windows = list(app)
            except Exception:  # the program left meanwhile
                return None
            return next((window for window in windows if find(window, "push button", refer)), None)
        found = harness.wait_until(lookup, timeout=10)
        self.assertIsNotNone(found, "no farewell window")
        return found

    def control(self, window, role, name):
        found = harness.wait_until(lambda: find(window, role, name), timeout=5)
        self.assertIsNotNone(found, f"{role} '{name}'")
        return found

    def fill_in_referral(self, window, farewell, your_name, friends_name):
        """Types the names, and the addresses of Ann and Bob, into the referral
        boxes of the farewell window (its X window, and as the bus shows it);
        a name of None leaves its box as it is."""
        for name, typed in [("Your Name", your_name), ("Your Email Address", "ann@example.org"),
                            ("Friend's Name", friends_name), ("Friend's Email Address", "bob@example.org")]:
            if typed is not None:
                type_into(window, self.control(farewell, "text", name), typed)
