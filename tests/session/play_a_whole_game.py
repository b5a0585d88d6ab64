"""A whole one-player game of 39 turns played through the real window: the
dice rolled and every cell filled through the accessibility bus, an entry
taken back with the desktop's Undo key, the winner's dialog and the question
about a next game answered, the high-score table opened from the menu, a
second game begun with the same player, and the game left with the Exit key.
Quick Roll keeps the whole under a minute."""

import re
import subprocess

import pyatspi

from screen_reader import NAME_CHANGED, TIMEOUT, check, main

CATEGORIES = ("Aces", "Twos", "Threes", "Fours", "Fives", "Sixes", "3 of a kind", "4 of a kind",
              "Full house", "Small Straight", "Large Straight", "Fivaro!", "Chance")
COLUMNS = ("single", "double", "triple")
RETURN = 0xFF0D
PLAY_AGAIN = "Would you like to play again?"
SAME_PLAYERS = "Do you want to play with the same players?"
QUIT = "Are you sure you want to quit?"


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def answer(reader, text, button):
    box = reader.message_box(text)
    reader.press(reader.find(role="push button", name=button, root=box))


def roll(reader, number):
    """Presses the Roll button and returns the faces the reader is told."""
    mark = reader.mark()
    reader.press(reader.wait_find(role="push button", name=f"Roll #{number}"))
    reader.wait_for(lambda: reader.names_heard(mark, "Dice: "), f"the faces of roll {number}")
    return [int(face) for face in re.findall(r"\d", reader.names_heard(mark, "Dice: ")[-1])]


def enter(reader, category, column):
    """Enters the roll in the cell; returns what the card's Grand Total reads then."""
    cell = reader.wait_find(role="table cell", name=f"{category}, {column} column, empty")
    mark = reader.mark()
    reader.act(cell, "Enter roll")
    reader.wait_for(lambda: [name for name in reader.names_heard(mark, f"{category}, {column} ")
                             if not name.endswith("empty")], f"the entry in {category}")
    return int(reader.find(prefix="Grand Total, ").name.split(", ")[1])


def play(reader):
    dialog = reader.window_named("Begin a New Game...")
    reader.wait_find(role="text", root=dialog)
    reader.type_text("Ann")
    reader.key(RETURN)
    reader.wait_find(role="page tab", name="Ann")
    mark = reader.mark()
    reader.press(reader.find(role="push button", name="Start Game", root=dialog))
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Ann")
    reader.wait_find(role="push button", name="Roll #1")
    # Options > Quick Roll, by the menu's own Alt keys.
    keys("alt+o", "q")

    # The first entry is taken back with Ctrl+Z: the cell is empty again, the
    # turn goes on with the rolls that were left, and the roll is entered again.
    roll(reader, 1)
    enter(reader, "Chance", "single")
    reader.wait_find(role="push button", name="Roll #1")
    keys("ctrl+z")
    reader.wait_find(role="table cell", name="Chance, single column, empty")
    reader.wait_find(role="push button", name="Roll #2")
    enter(reader, "Chance", "single")

    total = 0
    for column in COLUMNS:
        for category in CATEGORIES:
            if not (category == "Chance" and column == "single"):
                roll(reader, 1)
                total = enter(reader, category, column)

    # The end: the winner's dialog names the player and the final total.
    winner = reader.wait_for(
        lambda: next((w for w in reader.windows()
                      if w.getState().contains(pyatspi.STATE_SHOWING)
                      and reader.find(name=f"{total}!", root=w) is not None), None),
        "the winner's dialog")
    check(reader.find(name="Ann", root=winner) is not None, "the winner's dialog names nobody")
    reader.press(reader.find(role="push button", name="OK", root=winner))
    answer(reader, PLAY_AGAIN, "Yes")
    mark = reader.mark()
    answer(reader, SAME_PLAYERS, "Yes")
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Ann")
    reader.wait_find(role="table cell", name="Aces, single column, empty")

    # The high-score table holds the game just played.
    keys("alt+f", "h")
    scores = reader.window_named("High Scores!")
    # A screen reader finds each row as one item, with its cells in its name.
    row = reader.find(role="list item", prefix=f"Rank 1: Ann, score {total}, ", root=scores)
    check(row is not None, f"Ann's total {total} is not first in the high scores")
    reader.press(reader.find(role="push button", name="OK", root=scores))

    # The second game is under way: a roll and an entry, then Exit by its key.
    roll(reader, 1)
    enter(reader, "Chance", "triple")
    keys("ctrl+q")
    answer(reader, QUIT, "Yes")
    check(reader.game.wait(TIMEOUT) == 0, f"the game ended with code {reader.game.returncode}")


if __name__ == "__main__":
    main(play)
