"""A one-player game played to its end through the real window, and SIGTERM
sent while the winner's dialog stands, as a shutdown or a logout sends it:
the program ends at once by its own exit, and the high-score table in the
settings file holds the game's total."""

import configparser
import os
import signal

import pyatspi

from play_a_whole_game import CATEGORIES, COLUMNS, enter, keys, roll
from screen_reader import NAME_CHANGED, TIMEOUT, check, main


def play(reader):
    dialog = reader.window_named("Begin a New Game...")
    reader.wait_find(role="text", root=dialog)
    reader.type_text("Ann")
    reader.key(0xFF0D)
    reader.wait_find(role="page tab", name="Ann")
    mark = reader.mark()
    reader.press(reader.find(role="push button", name="Start Game", root=dialog))
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Ann")
    reader.wait_find(role="push button", name="Roll #1")
    keys("alt+o", "q")  # Quick Roll

    total = 0
    for column in COLUMNS:
        for category in CATEGORIES:
            roll(reader, 1)
            total = enter(reader, category, column)

    reader.wait_for(
        lambda: next((w for w in reader.windows()
                      if w.getState().contains(pyatspi.STATE_SHOWING)
                      and reader.find(name=f"{total}!", root=w) is not None), None),
        "the winner's dialog")
    reader.game.send_signal(signal.SIGTERM)
    check(reader.game.wait(TIMEOUT) == 0, f"the game ended with code {reader.game.returncode}")

    settings = configparser.ConfigParser(interpolation=None)
    path = os.path.join(os.environ["XDG_CONFIG_HOME"], "triple-fivaro", "FV.INI")
    check(settings.read(path), f"no settings file at {path}")
    check(settings.has_section("Top10"), "the settings file has no high-score table")
    top = settings["Top10"]
    check((top.get("Name1"), top.get("Score1")) == ("Ann", str(total)),
          f"the table's first place is {top.get('Name1')!r} {top.get('Score1')!r}, "
          f"not Ann {total}")


if __name__ == "__main__":
    main(play)
