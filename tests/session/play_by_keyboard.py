"""A turn of a two-player game played with the keyboard alone: real key events
through the X server into the game, the way a player without a mouse types
them. What a screen reader would say is checked at every step."""

import re
import subprocess

from screen_reader import CHECKED, NAME_CHANGED, Failure, check, main

SATISFIED = "Are you satisfied with your scoring choice?"


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def press_and_hear_focus(reader, key, name):
    mark = reader.mark()
    keys(key)
    reader.wait_focus(mark, name)


def tab_to(reader, prefix, most=12):
    """Presses Tab until the reader hears the focus come to a control whose name
    starts so, as a player who cannot see where the focus is would; returns it."""
    for _ in range(most):
        mark = reader.mark()
        keys("Tab")
        name = reader.wait_for(lambda: reader.focus_heard(mark), "the focus to move")[-1]
        if name.startswith(prefix):
            return name
    raise Failure(f"Tab never reached {prefix!r}")


def roll_with_alt_r(reader, number):
    mark = reader.mark()
    keys("alt+r")
    reader.wait_heard(mark, NAME_CHANGED, f"Roll #{number + 1}" if number < 3 else "Roll #3")
    told = reader.wait_for(lambda: reader.announced(mark, "Dice: "), f"the faces of roll {number}")
    check(len(told) == 1, f"roll {number}: the faces were told {told}")
    return [int(face) for face in re.findall(r"\d", told[0])]


def die_name(reader, die):
    return reader.find(role="check box", prefix=f"Die {die}, ").name


def play(reader):
    reader.window_named("Begin a New Game...")
    reader.wait_for(lambda: "Player Name:" in reader.focus_heard(0), "the focus in the name box")
    for name in ("Ann", "Bob"):
        type_text(name)
        keys("Return")
        reader.wait_find(role="page tab", name=name)
    mark = reader.mark()
    keys("alt+s")
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Ann")
    reader.wait_focus(mark, "Roll #1")

    mark = reader.mark()
    keys("space")
    reader.wait_heard(mark, NAME_CHANGED, "Roll #2")
    reader.wait_for(lambda: reader.announced(mark, "Dice: "), "the faces of the first roll")
    check(len(reader.announced(mark, "Dice: ")) == 1, "the first roll was not told once")

    # Tab leads to the first die and on through the dice in order; Space marks
    # the focused one.
    tab_to(reader, "Die 1, ")
    for die in (1, 2, 3):
        if die > 1:
            press_and_hear_focus(reader, "Tab", die_name(reader, die))
        if die != 2:
            mark = reader.mark()
            keys("space")
            reader.wait_for(lambda: [e for e in reader.heard_since(mark, CHECKED)
                                     if e.name.startswith(f"Die {die}, ") and e.detail == 1],
                            f"die {die} checked")
    faces = roll_with_alt_r(reader, 2)

    # On into the card, where the focus first lands on Aces, then across its
    # two sections.
    check(tab_to(reader, "Aces, ") == "Aces, single column, empty", "the card entered elsewhere")
    press_and_hear_focus(reader, "Right", "Aces, double column, empty")
    press_and_hear_focus(reader, "Right", "Aces, triple column, empty")
    press_and_hear_focus(reader, "Right", "3 of a kind, single column, empty")
    press_and_hear_focus(reader, "Page_Down", "Chance, single column, empty")

    total = sum(faces)
    mark = reader.mark()
    keys("Return")
    reader.message_box(SATISFIED)
    reader.wait_focus(mark, "Yes")
    told = reader.names_heard(mark, "")
    for name in (f"Chance, single column, {total}", f"Grand Total, {total}"):
        check(name in told, f"not told {name!r} before the question")

    mark = reader.mark()
    keys("Return")
    reader.wait_heard(mark, NAME_CHANGED, "Current player: Bob")
    reader.wait_heard(mark, NAME_CHANGED, f"Next up: Ann ({total})")
    reader.wait_find(role="page tab", name=f"Ann ({total})")

    # Bob goes on from the keyboard as well.
    roll_with_alt_r(reader, 1)


if __name__ == "__main__":
    main(play)
