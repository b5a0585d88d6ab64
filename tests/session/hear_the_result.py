"""A one-player game played to its end with Orca running, and the winner's box
checked by what Orca says as it opens: its lines once, in the order they
read from the top. The dice are rolled and the cells filled through the
accessibility bus, for speed; Orca hears all of it as it would from a player."""

import pyatspi

from hear_the_dialogs import TEXTS as DIALOG_TEXTS, begin_with_ann
from orca import check, main

SETTINGS = "[Options]\nQuickRoll=1\n"

TEXTS = {
    "en": {
        "roll": "Roll #1",
        "dice": r"\S+ Dice: [1-6], [1-6], [1-6], [1-6], [1-6]\.?",
        "empty": ", empty",
        "heading": "We have a winner!",
        "result": r"We have a winner! Ann had a score of ([0-9]+)! \S+\.?",
    },
    "de": {
        "roll": "Wurf 1",
        "dice": r"\S+ Würfel: [1-6], [1-6], [1-6], [1-6], [1-6]\.?",
        "empty": ", leer",
        "heading": "Wir haben einen Sieger!",
        "result": r"Wir haben einen Sieger! Ann erreichte ([0-9]+)! \S+\.?",
    },
}
TURNS = 39


def the_game():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "triple-fivaro"),
                None)


def find(root, role, test):
    return pyatspi.findDescendant(
        root, lambda accessible: accessible.getRoleName() == role and test(accessible.name)
        and accessible.getState().contains(pyatspi.STATE_SHOWING))


def act(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(name in names, f"{accessible.name!r} offers {names}, not {name!r}")
    check(action.doAction(names.index(name)), f"{name!r} on {accessible.name!r} refused")


def play(orca, language):
    texts = TEXTS[language[:2]]
    begin_with_ann(orca, DIALOG_TEXTS[language[:2]])
    game = orca.wait_for(the_game, "the game on the accessibility bus")

    for turn in range(TURNS):
        mark = orca.mark()
        act(orca.wait_for(lambda: find(game, "push button", lambda name: name == texts["roll"]),
                          "the Roll button"), "Press")
        orca.wait_said(mark, texts["dice"], f"the faces of turn {turn + 1}")
        cell = orca.wait_for(
            lambda: find(game, "table cell", lambda name: name.endswith(texts["empty"])),
            "an empty cell")
        mark = orca.mark()
        before = cell.name
        act(cell, "Enter roll")
        if turn + 1 < TURNS:
            orca.wait_for(lambda: cell.name != before, f"the entry of turn {turn + 1}")

    result = orca.wait_said(mark, texts["result"], "the winner's box")
    # Heard to the end: the box's focused button comes after the box.
    orca.wait_said(mark, r"OK \S+ \S+\.", "the OK button of the winner's box")
    heard = [said for said in orca.spoken_since(mark) if texts["heading"] in said]
    check(heard == [result.group(0)], f"the winner's box was heard as {heard}")


if __name__ == "__main__":
    main(play, settings=SETTINGS)
