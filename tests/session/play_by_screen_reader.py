"""A turn of a two-player game played through the accessibility bus alone, as a
screen reader plays it: every control is found by its role and name, pressed
through its action, and every step is checked by what the reader hears."""

import re

from screen_reader import CHECKED, NAME_CHANGED, check, main

RETURN = 0xFF0D
SATISFIED = "Are you satisfied with your scoring choice?"
NOT_ROLLED = "You haven't even rolled yet!  You can't score until you roll the dice!"


def enter_players(reader, names):
    dialog = reader.window_named("Begin a New Game...")
    box = reader.wait_find(role="text", root=dialog)
    check(box.name == "Player Name:", f"the name box reads as {box.name!r}")
    for name in names:
        reader.type_text(name)
        reader.key(RETURN)
        reader.wait_find(role="page tab", name=name)
    mark = reader.mark()
    reader.press(reader.find(role="push button", name="Start Game", root=dialog))
    return mark


def roll(reader, number):
    """Presses the Roll button; the faces are heard once, when the dice are at rest."""
    mark = reader.mark()
    reader.press(reader.wait_find(role="push button", name=f"Roll #{number}"))
    reader.wait_heard(mark, NAME_CHANGED, f"Roll #{number + 1}" if number < 3 else "Roll #3")
    told = reader.wait_for(lambda: reader.announced(mark, "Dice: "), f"the faces of roll {number}")
    check(len(told) == 1, f"roll {number}: the faces were told {told}")
    faces = [int(face) for face in re.findall(r"\d", told[0])]
    for die, face in enumerate(faces, start=1):
        name = reader.find(role="check box", prefix=f"Die {die}, ").name
        check(name == f"Die {die}, showing {face}", f"after roll {number}: {name!r}")
    return faces


def play(reader):
    mark = enter_players(reader, ["Ann", "Bob"])
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Ann")
    reader.wait_heard(mark, NAME_CHANGED, "Next up: Bob")

    # An entry before the first roll is refused, in a box the reader finds.
    aces = reader.wait_find(role="table cell", name="Aces, single column, empty")
    reader.act(aces, "Enter roll")
    refusal = reader.message_box(NOT_ROLLED)
    reader.press(reader.find(role="push button", name="OK", root=refusal))

    roll(reader, 1)
    # Marked as a click marks them: the reader hears each die checked.
    mark = reader.mark()
    reader.press(reader.find(role="check box", prefix="Die 1, "))
    reader.act(reader.find(role="check box", prefix="Die 3, "), "Toggle")
    for die in (1, 3):
        reader.wait_for(lambda: [e for e in reader.heard_since(mark, CHECKED)
                                 if e.name.startswith(f"Die {die}, ") and e.detail == 1],
                        f"die {die} checked")
        check(reader.find(role="check box", prefix=f"Die {die}, ").name.endswith(", selected"),
              f"die {die} reads as selected")

    faces = roll(reader, 2)
    for die in (1, 3):
        check(not reader.find(role="check box", prefix=f"Die {die}, ").name.endswith("selected"),
              f"die {die} still marked after the roll")

    chance = reader.find(role="table cell", name="Chance, single column, empty")
    mark = reader.mark()
    reader.act(chance, "Enter roll")
    confirmation = reader.message_box(SATISFIED)
    # The card shows the entry and its totals before the question.
    total = sum(faces)
    for told in (f"Chance, single column, {total}", f"Grand Total, {total}"):
        check(told in reader.names_heard(mark, told), f"not told {told!r} before the question")
    mark = reader.mark()
    reader.press(reader.find(role="push button", name="Yes", root=confirmation))

    reader.wait_heard(mark, NAME_CHANGED, "Current player: Bob")
    reader.wait_heard(mark, NAME_CHANGED, f"Next up: Ann ({total})")
    reader.wait_find(role="page tab", name=f"Ann ({total})")
    # Bob's card is on view now, and he rolls next.
    reader.wait_find(role="table cell", name="Chance, single column, empty")
    reader.wait_find(role="push button", name="Roll #1")
    roll(reader, 1)


if __name__ == "__main__":
    main(play)
