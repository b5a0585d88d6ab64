"""What a screen reader's client can send while a box of the game is open: the
box blocks the window's mouse and keys, but the accessibility actions of the
window's cells and menu items still arrive. None of them may be taken."""

import pyatspi

from play_by_screen_reader import SATISFIED, enter_players, roll
from screen_reader import NAME_CHANGED, check, main

SAME_PLAYERS = "Do you want to play with the same players?"


def boxes_saying(reader, text):
    return [w for w in reader.windows()
            if w.getState().contains(pyatspi.STATE_SHOWING)
            and reader.find(name=text, root=w) is not None]


def play(reader):
    mark = enter_players(reader, ["Ann", "Bob"])
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Ann")
    faces = roll(reader, 1)

    reader.act(reader.find(role="table cell", name="Chance, single column, empty"), "Enter roll")
    confirmation = reader.message_box(SATISFIED)

    # The action returns once the program has handled it, inside the box's loop.
    reader.act(reader.find(role="table cell", name="Aces, single column, empty"), "Enter roll")
    new_game = reader.find(role="menu item", name="New Game", showing=False)
    reader.press(new_game)
    check(len(boxes_saying(reader, SATISFIED)) == 1, "a second confirmation was opened")
    check(not boxes_saying(reader, SAME_PLAYERS), "New Game was taken during the confirmation")
    check(reader.find(role="table cell", name="Aces, single column, empty") is not None,
          "Aces was entered during the confirmation")

    mark = reader.mark()
    reader.press(reader.find(role="push button", name="Yes", root=confirmation))
    total = sum(faces)
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Bob")
    reader.wait_find(role="page tab", name=f"Ann ({total})")
    reader.wait_find(role="page tab", name="Bob")
    # Bob's card, on view now, is untouched, and his turn begins at the first roll.
    reader.wait_find(role="table cell", name="Chance, single column, empty")
    reader.wait_find(role="table cell", name="Aces, single column, empty")
    reader.wait_find(role="push button", name="Roll #1")


if __name__ == "__main__":
    main(play)
