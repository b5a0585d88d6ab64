"""A person against one computer opponent, with Orca beside the game, checked
by what Orca says: the computer's turn as it begins, the faces of each of its
rolls, the dice it keeps and the entry it makes, and the turn coming back."""

import re

from hear_a_game import TEXTS, hear_roll, notification, score_in_chance
from orca import check, keys, main

# At the normal pace: with Quick Roll the computer's steps come every 150 ms,
# and what the window tells the accessibility bus meanwhile (the dice, the Roll
# button, the cells) now and then fills Orca's queue past the 50 events it
# keeps, when it drops what comes next, an announcement among them.
SETTINGS = "[Options]\nSuggestions=1\nComputerOpponents=1\nComputerStrength=2\nQuickRoll=0\n"
ENTERS = r"Computer enters [0-9]+ in .+, (single|double|triple) column\."
KEEPS = r"Computer (keeps [1-6](, [1-6])*( and [1-6])?|rolls all five dice again)\."


def play(orca, language):
    texts = TEXTS["en"]
    mark = orca.mark()
    orca.wait_said(mark, texts["name box"], "the focus in the name box")
    mark = orca.mark()
    orca.type_into_box("Ann")
    keys("Return")
    orca.wait_said(mark, notification(texts["added"].format(name="Ann", number=1)))
    orca.press_and_hear([texts["start"]], notification(texts["current"].format(name="Ann")))

    hear_roll(orca, texts)
    mark = orca.mark()
    score_in_chance(orca, texts, "Computer")
    orca.wait_said(mark, notification(ENTERS), "the computer's entry")
    orca.wait_said(mark, notification(texts["current"].format(name=r"Ann \([0-9]+\)")),
                   "the turn coming back")
    heard = orca.spoken_since(mark)
    faces = [said for said in heard if re.fullmatch(notification(texts["dice"]), said)]
    keeps = [said for said in heard if re.fullmatch(notification(KEEPS), said)]
    check(1 <= len(faces) <= 3, f"the computer's rolls were heard as {faces}")
    check(len(keeps) == len(faces) - 1, f"{len(faces)} rolls, but the dice kept told {keeps}")


if __name__ == "__main__":
    main(play, settings=SETTINGS)
