"""The screen reader a player runs, beside the game, and what it says.

Orca runs with preferences of its own in a folder of the test: no speech
synthesiser and no sounds, but every utterance in its debug log (the lines
"SPEECH OUTPUT: '...'"), which is what a player would have heard. The game is
played with real key events through the X server, as such a player plays it.
Every wait polls the log with a deadline.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time

TIMEOUT = float(os.environ.get("FIVARO_SESSION_TIMEOUT", "30"))

# Speech is on, so that Orca says what it would say, but it has no synthesiser
# to say it with: the factory named does not exist, and the fallbacks are
# emptied by the customisations below. The log is written line by line, so
# that it can be read while Orca runs.
PREFERENCES = {
    "general": {
        "enableSpeech": True,
        "speechServerFactory": "silent",
        "enableSound": False,
        "enableBraille": False,
        "enableBrailleMonitor": False,
        "enableMagnifier": False,
        "enableTutorialMessages": False,
        "showMainWindow": False,
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}
CUSTOMISATIONS = """\
import orca.debug
import orca.settings
orca.settings.speechFactoryModules = []
orca.debug.debugFile.reconfigure(line_buffering=True)
"""

# Orca refuses to start while any other Orca of the same user runs, in any
# session: a player's own screen reader, or another test's beside this one.
# Each test's Orca has a session of its own, so the check is left out.
LAUNCHER = """\
import sys
program = "/usr/bin/orca"
orca = {"__name__": "orca_in_a_test_session", "__file__": program}
with open(program) as file:
    exec(compile(file.read(), program, "exec"), orca)
orca["otherOrcas"] = lambda: []
sys.argv[0] = "orca"
sys.exit(orca["main"]())
"""

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{")
DIRECTIONAL_ISOLATES = re.compile("[\u2066-\u2069]")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


class Orca:
    """Orca started with a log of its own; the game started once it listens."""

    def __init__(self, program, language, settings=""):
        """settings: the game's settings file as it starts, in the session's own
        settings folder."""
        folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "triple-fivaro")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "FV.INI"), "w", encoding="utf-8") as file:
            file.write(settings)
        self._folder = tempfile.TemporaryDirectory(prefix="orca-")
        preferences = os.path.join(self._folder.name, "preferences")
        os.mkdir(preferences)
        with open(os.path.join(preferences, "user-settings.conf"), "w") as file:
            json.dump(PREFERENCES, file)
        with open(os.path.join(preferences, "orca-customizations.py"), "w") as file:
            file.write(CUSTOMISATIONS)
        self.log = os.path.join(self._folder.name, "speech.log")
        # The player's desktop speaks one language, the screen reader's too.
        environment = dict(os.environ, LANG=language, LANGUAGE="", LC_ALL="")
        self.orca = subprocess.Popen(
            ["/usr/bin/python3", "-c", LAUNCHER, "--user-prefs", preferences,
             "--debug-file", self.log],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.game = None
        self.wait_for(lambda: "ORCA: Starting registry" in self._text(), "Orca to listen")
        self.game = subprocess.Popen([program], env=environment)

    def close(self):
        for process in (self.game, self.orca):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(TIMEOUT)
                except subprocess.TimeoutExpired:
                    process.kill()
        # FIVARO_SPEECH_LOG=path keeps what Orca said, one utterance a line.
        kept = os.environ.get("FIVARO_SPEECH_LOG")
        if kept:
            with open(kept, "a", encoding="utf-8") as file:
                file.writelines(f"{utterance}\n" for utterance in self.spoken())
        self._folder.cleanup()

    def _text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as file:
                return file.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Everything Orca has said, one utterance an item."""
        return [match.group(1) for match in map(SPEECH.search, self._text().splitlines())
                if match]

    def mark(self):
        """Where the speech of the next step begins."""
        return len(self.spoken())

    def spoken_since(self, mark):
        return self.spoken()[mark:]

    def wait_for(self, probe, what, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            for name, process in (("Orca", self.orca), ("the game", self.game)):
                if process is not None:
                    check(process.poll() is None,
                          f"{name} ended (code {process.returncode}) while waiting for {what}")
            found = probe()
            if found:
                return found
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.05)

    def wait_said(self, mark, pattern, what=None, timeout=TIMEOUT):
        """Waits until Orca has said something that matches pattern (a regular
        expression, matched in full) since mark; returns its match."""
        expression = re.compile(pattern)

        def probe():
            for utterance in self.spoken_since(mark):
                match = expression.fullmatch(utterance)
                if match:
                    return match
            return None
        return self.wait_for(probe, what or f"Orca to say {pattern!r}", timeout)

    def press_and_hear(self, names, pattern, what=None):
        """Presses the keys (a list of names for keys()) and waits until Orca has
        said what matches pattern since; returns its match."""
        mark = self.mark()
        keys(*names)
        return self.wait_said(mark, pattern, what)

    def type_into_box(self, text, attempts=3):
        """Types text into the focused text box as a player does, letter by
        letter. Under load the X server now and then loses a letter that is not
        on the keyboard's map (xdotool maps each one in for its key press), or
        takes another; Orca echoes every letter the box takes, so such a letter
        is seen, taken back and typed again."""
        for letter in text:
            for _ in range(attempts):
                mark = self.mark()
                type_text(letter)
                try:
                    echoed = self.wait_for(
                        lambda: [said.strip() for said in self.spoken_since(mark)
                                 if len(said.strip()) == 1],
                        f"Orca to echo {letter!r}", timeout=3)
                except Failure:
                    continue
                if echoed == [letter]:
                    break
                keys("BackSpace")
            else:
                raise Failure(f"the box never took {letter!r} of {text!r}")

    def choose(self, menu, opened, item, attempts=3):
        """Opens a menu by its key, waits until Orca says the item it opened
        on (a pattern), then chooses an item by its key. A loaded machine now
        and then loses the menu's key, as it loses letters: the menu is then
        opened again."""
        for _ in range(attempts):
            mark = self.mark()
            keys(menu)
            try:
                self.wait_said(mark, opened, f"the menu {menu} open", timeout=5)
            except Failure:
                keys("Escape")
                continue
            keys(item)
            return
        raise Failure(f"the menu {menu} never opened")

    def said_after(self, mark, pattern, what=None):
        """What Orca has said after the last utterance since mark matching
        pattern, once it has said one."""
        self.wait_said(mark, pattern, what)
        said = self.spoken_since(mark)
        expression = re.compile(pattern)
        last = max(i for i, utterance in enumerate(said) if expression.fullmatch(utterance))
        return said[last + 1:]


def main(play, settings=""):
    """Runs play(orca, language) for the program and the language on the
    command line."""
    program, language = sys.argv[1], sys.argv[2]
    orca = Orca(program, language, settings)
    try:
        play(orca, language)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        print("Orca said:", *orca.spoken()[-40:], sep="\n  ", file=sys.stderr)
        orca.close()
        sys.exit(1)
    orca.close()
    print("passed")
