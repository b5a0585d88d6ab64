"""What a screen reader sees of the game, through the accessibility bus.

A small client on pyatspi: it starts the game, finds controls by role and
name, presses them through their actions, and records the events a screen
reader would speak from. Every wait polls for a state with a deadline.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous: a loaded machine runs the tests side by side, the sanitizer build too.
TIMEOUT = float(os.environ.get("FIVARO_SESSION_TIMEOUT", "30"))

SPOKEN_EVENTS = (
    "object:property-change:accessible-name",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:state-changed:showing",
    "window:activate",
)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def safe_name(accessible):
    try:
        return accessible.name
    except Exception:  # the object went away while the event travelled
        return None


def safe_role(accessible):
    try:
        return accessible.getRoleName()
    except Exception:
        return None


class Event:
    def __init__(self, kind, role, name, detail):
        self.kind, self.role, self.name, self.detail = kind, role, name, detail

    def __repr__(self):
        return f"{self.kind} [{self.role}] {self.name!r} {self.detail}"


class ScreenReader:
    """Listens on the accessibility bus and runs the game under it."""

    def __init__(self, program):
        self.events = []
        self._context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self._heard, *SPOKEN_EVENTS)
        self.game = subprocess.Popen([program])
        self.app = self.wait_for(self._find_app, "the game on the accessibility bus")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, *SPOKEN_EVENTS)
        if self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                self.game.kill()

    def _heard(self, event):
        self.events.append(
            Event(event.type, safe_role(event.source), safe_name(event.source), event.detail1))

    def pump(self):
        while self._context.pending():
            self._context.iteration(False)

    def wait_for(self, probe, what, timeout=TIMEOUT):
        """Polls probe() until it gives something true, pumping events meanwhile."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            check(self.game.poll() is None, f"the game ended (code {self.game.returncode}) "
                                             f"while waiting for {what}")
            try:
                found = probe()
            except Exception:  # a control that changed under the query
                found = None
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.02)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "triple-fivaro":
                return app
        return None

    # Finding controls.

    def windows(self):
        return [window for window in self.app if window is not None]

    def find(self, role=None, name=None, prefix=None, root=None, showing=True):
        """The first control below root (every window by default) that matches."""
        def matches(accessible):
            if role is not None and accessible.getRoleName() != role:
                return False
            if name is not None and accessible.name != name:
                return False
            if prefix is not None and not accessible.name.startswith(prefix):
                return False
            if showing and not accessible.getState().contains(pyatspi.STATE_SHOWING):
                return False
            return True

        for top in ([root] if root is not None else self.windows()):
            found = pyatspi.findDescendant(top, matches) if not matches(top) else top
            if found is not None:
                return found
        return None

    def wait_find(self, what=None, **query):
        return self.wait_for(lambda: self.find(**query), what or f"a control {query}")

    def window_named(self, name):
        return self.wait_for(
            lambda: next((w for w in self.windows()
                          if w.name == name and w.getState().contains(pyatspi.STATE_SHOWING)),
                         None),
            f"the window {name!r}")

    def message_box(self, text):
        """The showing box that says text, as a screen reader finds it."""
        def probe():
            for window in self.windows():
                if not window.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                if self.find(name=text, root=window) is not None:
                    return window
            return None
        return self.wait_for(probe, f"a box saying {text!r}")

    # Acting.

    @staticmethod
    def actions(accessible):
        action = accessible.queryAction()
        return [action.getName(i) for i in range(action.nActions)]

    def act(self, accessible, name):
        action = accessible.queryAction()
        names = self.actions(accessible)
        check(name in names, f"{accessible.name!r} offers {names}, not {name!r}")
        check(action.doAction(names.index(name)), f"{name!r} on {accessible.name!r} refused")

    def press(self, accessible):
        self.act(accessible, "Press")

    def type_text(self, text):
        for character in text:
            pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)

    def key(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    # What was heard.

    def mark(self):
        """Where the events of the next step begin."""
        self.pump()
        return len(self.events)

    def heard_since(self, mark, kind=None):
        self.pump()
        return [e for e in self.events[mark:] if kind is None or e.kind == kind]

    def wait_heard(self, mark, kind, name, what=None):
        """Waits until an event of that kind about a control of that name has come."""
        return self.wait_for(
            lambda: [e for e in self.heard_since(mark, kind) if e.name == name],
            what or f"to hear {kind} {name!r}")

    def names_heard(self, mark, prefix):
        """The new names told since mark of the controls whose name starts so;
        the announcements, which take their text as a name, are not counted."""
        return [e.name for e in self.heard_since(mark, NAME_CHANGED)
                if e.name and e.name.startswith(prefix) and e.role != "notification"]

    def announced(self, mark, prefix):
        """The announcements made since mark whose text starts so."""
        return [e.name for e in self.heard_since(mark, SHOWING)
                if e.role == "notification" and e.detail == 1 and e.name
                and e.name.startswith(prefix)]

    def wait_focus(self, mark, name):
        """Waits until the focus has come to the control of that name, as a screen
        reader hears it."""
        return self.wait_for(lambda: name in self.focus_heard(mark), f"the focus on {name!r}")

    def focus_heard(self, mark):
        return [e.name for e in self.heard_since(mark, FOCUSED) if e.detail == 1]


NAME_CHANGED = "object:property-change:accessible-name"
FOCUSED = "object:state-changed:focused"
CHECKED = "object:state-changed:checked"
SHOWING = "object:state-changed:showing"


def main(play):
    """Runs one play against the program named on the command line."""
    program = sys.argv[1]
    reader = ScreenReader(program)
    try:
        play(reader)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print("Heard:", *reader.events[-60:], sep="\n  ", file=sys.stderr)
        reader.close()
        sys.exit(1)
    reader.close()
    print("passed")
