"""One person against two Expert computers, played by keys with Orca beside
the game: rounds at the normal pace, then as many with Quick Roll, switched on
from the Options menu (FIVARO_ROUNDS rounds of each, one by default; 19 of
each play the game to its last round). Every round is checked by what Orca says: the
person's entry, each computer's turn as it begins and then in one line, and
the person's turn coming back, each once and in this order; no faces of a
computer's rolls one by one, the focus never on a card while the computers
play and on the Roll button again with the turn."""

import os
import re

from hear_a_game import TEXTS, hear_roll, notification, start_alone
from orca import check, keys, main

SETTINGS = "[Options]\nSuggestions=1\nComputerOpponents=2\nComputerStrength=2\nQuickRoll=0\n"
ROUNDS = int(os.environ.get("FIVARO_ROUNDS", "1"))
COMPUTERS = ("Computer", "Computer 2")
# The game's last round ends with the result, not with the turn coming back.
LAST_ROUND = 38
# Two computers' turns told at the pace of speech, however busy the machine.
SPOKEN = 180

MORE = {
    "en": {
        "any entry": r"[0-9]+ in .+, (single|double|triple) column; total (?P<total>[0-9]+)\.",
        "first cell": r"Aces, single column, .*",
        "empty cell": r".*, (single|double|triple) column, empty\b.*",
        "quick roll": ("alt+o", r"ROLL selected dice\b.*", "q"),
    },
    "de": {
        "any entry": r"[0-9]+ bei .+, (einfache|doppelte|dreifache) Spalte; "
                     r"gesamt (?P<total>[0-9]+)\.",
        "first cell": r"Einser, einfache Spalte, .*",
        "empty cell": r".*, (einfache|doppelte|dreifache) Spalte, leer\b.*",
        "quick roll": ("alt+o", r"Markierte Würfel WÜRFELN\b.*", "s"),
    },
}


def moves_to(cell):
    """The keys from the card's first cell to the cell-th of a game: the
    card's six columns from the left, each from the top, so that every key
    moves the focus."""
    for column, lines in enumerate((6, 6, 6, 7, 7, 7)):
        if cell < lines:
            return ["Right"] * column + ["Down"] * cell
        cell -= lines
    raise ValueError("the card has 39 cells")


def enter(orca, texts, more, cell):
    """Rolls once, goes to the cell from the Roll button and enters the roll."""
    hear_roll(orca, texts)
    landed = orca.press_and_hear(["Tab"] * 6, texts["cell"], "the focus on the card")
    if not re.fullmatch(more["first cell"], landed.group()):
        orca.press_and_hear(["ctrl+Home"], more["first cell"], "the card's first cell")
    said = landed
    for key in moves_to(cell):
        said = orca.press_and_hear([key], texts["cell"], f"the focus moved by {key}")
    check(re.fullmatch(more["empty cell"], said.group()), f"the cell is not empty: {said.group()}")
    orca.press_and_hear(["Return"], texts["question"])


def hear_round(orca, texts, more, cell):
    enter(orca, texts, more, cell)
    mark = orca.mark()
    keys("Return")
    turn_back = notification(texts["current"].format(name=r"Ann \((?P<total>[0-9]+)\)"))
    orca.wait_said(mark, turn_back, "the turn coming back", SPOKEN)
    orca.wait_said(mark, texts["roll button"], "the focus on the Roll button")
    heard = orca.spoken_since(mark)

    kinds = {
        "entry": notification(more["any entry"]),
        "turn": notification(texts["current"].format(
            name=r"(?P<name>Computer( [0-9])?)( \([0-9]+\))?")),
        "told": notification(texts["told"]),
        "back": turn_back,
    }
    news = []
    for said in heard:
        for kind, pattern in kinds.items():
            match = re.fullmatch(pattern, said)
            if match:
                news.append((kind, match))
                break
    told = [(kind, match.groupdict().get("name")) for kind, match in news]
    expected = [("entry", None)]
    for computer in COMPUTERS:
        expected += [("turn", computer), ("told", computer)]
    expected.append(("back", None))
    check(told == expected, f"round {cell + 1} was heard as {told}")
    check(news[0][1].group("total") == news[-1][1].group("total"),
          f"Ann's entry told {news[0][1].group()}, her turn {news[-1][1].group()}")

    faces = [said for said in heard if re.fullmatch(notification(texts["dice"]), said)]
    check(not faces, f"the computers' rolls were told one by one: {faces}")
    cells = [said for said in heard if re.fullmatch(texts["cell"], said)]
    check(not cells, f"the focus was on a card in the computers' turns: {cells}")
    back = max(i for i, said in enumerate(heard) if re.fullmatch(kinds["turn"], said))
    check(any(re.fullmatch(texts["roll button"], said) for said in heard[back:]),
          "the Roll button was not focused once the turn came back")


def play(orca, language):
    texts = TEXTS[language[:2]]
    more = MORE[language[:2]]
    start_alone(orca, texts)
    for cell in range(ROUNDS):
        hear_round(orca, texts, more, cell)
    mark = orca.mark()
    orca.choose(*more["quick roll"])
    orca.wait_said(mark, texts["roll button"], "the focus back on the Roll button")
    for cell in range(ROUNDS, min(2 * ROUNDS, LAST_ROUND)):
        hear_round(orca, texts, more, cell)


if __name__ == "__main__":
    main(play, settings=SETTINGS)
