"""A person against one computer opponent, with Orca beside the game, checked
by what Orca says: the person's entry once, and the focus kept off the
computer's card meanwhile; the computer's turn as it begins and then in one
line, without the faces of its rolls one by one; the turn coming back
with the focus on the Roll button; and the person's totals on Ctrl+T."""

import re

from hear_a_game import TEXTS, hear_roll, notification, start_alone
from orca import check, keys, main

# At the normal pace; hear_two_computers.py plays with Quick Roll as well.
SETTINGS = "[Options]\nSuggestions=1\nComputerOpponents=1\nComputerStrength=2\nQuickRoll=0\n"
# Long enough for a turn told at the pace of speech, however busy the machine.
SPOKEN = 120


def play(orca, language):
    texts = TEXTS[language[:2]]
    start_alone(orca, texts)

    hear_roll(orca, texts)
    orca.press_and_hear(["Tab"] * 6, texts["cell"], "the focus on the card")
    orca.press_and_hear(["ctrl+Home", "ctrl+End"], texts["chance"], "Chance heard as suggested")
    orca.press_and_hear(["Return"], texts["question"])
    mark = orca.mark()
    keys("Return")
    turn_back = notification(texts["current"].format(name=r"Ann \([0-9]+\)"))
    computer = notification(texts["current"].format(name="Computer"))
    orca.wait_said(mark, computer, "the computer's turn")
    # Each step waits until what was told can have been said.
    orca.wait_said(mark, notification(texts["told"]), "the computer's turn told", SPOKEN)
    orca.wait_said(mark, turn_back, "the turn coming back", SPOKEN)
    orca.wait_said(mark, texts["roll button"], "the focus on the Roll button")
    heard = orca.spoken_since(mark)

    entries = [match for match in (re.fullmatch(notification(texts["entry"]), said)
                                   for said in heard) if match]
    check(len(entries) == 1, f"Ann's entry was heard {len(entries)} times")
    cells = [said for said in heard if re.fullmatch(texts["cell"], said)]
    check(not cells, f"the focus was on the card in the computer's turn: {cells}")
    turn = next(i for i, said in enumerate(heard) if re.fullmatch(computer, said))
    check(any(re.fullmatch(texts["roll button"], said) for said in heard[turn:]),
          "the Roll button was not focused once the turn came back")
    told = [said for said in heard if re.fullmatch(notification(texts["told"]), said)]
    check(len(told) == 1, f"the computer's turn was told as {told}")
    faces = [said for said in heard if re.fullmatch(notification(texts["dice"]), said)]
    check(not faces, f"the computer's rolls were told one by one: {faces}")

    total = entries[0].group("total")
    orca.press_and_hear(["ctrl+t"],
                        notification(texts["totals"].format(name="Ann", total=total)),
                        "Ann's totals from the Roll button")


if __name__ == "__main__":
    main(play, settings=SETTINGS)
