"""A one-player game with Orca beside it, checked by what Orca says: the
player's entry once and the focus back on the Roll button, the entry taken back
with the cell and the dice as they are again, the dice then read as they show,
and the totals on Ctrl+T from the card."""

import re

from hear_a_game import TEXTS, notification, start_alone
from orca import check, keys, main


def play(orca, language):
    texts = TEXTS[language[:2]]
    start_alone(orca, texts)

    rolled = orca.press_and_hear(["space"], notification(texts["dice"]), "the faces")
    faces = re.search(r"[1-6](, [1-6]){4}", rolled.group()).group()
    orca.press_and_hear(["Tab"] * 6, texts["cell"], "the focus on the card")
    orca.press_and_hear(["ctrl+Home", "ctrl+End"], texts["chance"], "Chance heard as suggested")
    mark = orca.mark()
    keys("Return")
    orca.wait_said(mark, notification(texts["current"].format(name=r"Ann \([0-9]+\)")),
                   "the turn coming back")
    orca.wait_said(mark, texts["roll button"], "the focus on the Roll button")
    entries = [said for said in orca.spoken_since(mark)
               if re.fullmatch(notification(texts["entry"]), said)]
    check(len(entries) == 1, f"the entry was heard as {entries}")

    mark = orca.mark()
    keys("ctrl+z")
    orca.wait_said(mark, notification(texts["undone"].format(faces=re.escape(faces))),
                   "the entry taken back with the dice")
    orca.press_and_hear(["Tab"], texts["die 1"], "the dice shown again")
    unrolled = [said for said in orca.spoken_since(mark) if re.fullmatch(texts["not rolled"], said)]
    check(not unrolled, f"the dice were read as unrolled after the undo: {unrolled}")

    orca.press_and_hear(["Tab"] * 5, texts["cell"], "the focus on the card again")
    orca.press_and_hear(["ctrl+t"], notification(texts["totals"].format(name="Ann", total="0")),
                        "Ann's totals from the card")


if __name__ == "__main__":
    main(play, settings="[Options]\nSuggestions=1\n")
