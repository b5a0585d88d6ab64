"""Two turns of a two-player game played from the keyboard with Orca running,
checked by what Orca says: the players as they are entered, whose turn it is
as the game begins and as the turn passes, the five faces after each roll
while the focus stays on the Roll button, the suggested cells as the player
moves onto them; and no directional marks in anything it says, though the
first player's name is Arabic."""

import re

from orca import DIRECTIONAL_ISOLATES, check, keys, main

ARABIC_NAME = "\u0645\u062d\u0645\u062f"

TEXTS = {
    "en": {
        "name box": r"Player Name: text\.",
        "dialog": r"Begin a New Game\.\.\. .*",
        "added": "{name} is player {number}",
        "start": "alt+s",
        "roll button": r"Roll #1 push button\.",
        "current": "Current player: {name}",
        "dice": r"Dice: [1-6], [1-6], [1-6], [1-6], [1-6]",
        "chance": r"Chance, triple column, empty, suggested\b.*",
        "cell": r".*, (single|double|triple) column, .*",
        "question": r"Are you satisfied with your scoring choice\?",
        "entry": r"[0-9]+ in Chance, triple column; total (?P<total>[0-9]+)\.",
        # A computer's turn, told in one line as it enters.
        "told": r"(?P<name>Computer( [0-9])?) (rolled once|kept (nothing|[1-6](, [1-6])*"
                r"( and [1-6])?), rolled (twice|three times)), entered [0-9]+ in .+, "
                r"(single|double|triple) column; total (?P<total>[0-9]+)\.",
        "undone": r"Undone: Chance, triple column\. Dice: {faces}",
        "die 1": r"Die 1, showing [1-6]\b.*",
        "not rolled": r".*not rolled yet.*",
        "totals": r"{name}\. Upper section: .+\. Lower section: .+\. Grand total: {total}\.",
    },
    "de": {
        "name box": r"Spielername: \S+\.",
        "dialog": r"Ein neues Spiel beginnen\.\.\. .*",
        "added": "{name} ist Spieler {number}",
        "start": "alt+s",
        "roll button": r"Wurf 1 \S+ \S+\.",
        "current": "Am Zug: {name}",
        "dice": r"Würfel: [1-6], [1-6], [1-6], [1-6], [1-6]",
        "chance": r"Chance, dreifache Spalte, leer, vorgeschlagen\b.*",
        "cell": r".*, (einfache|doppelte|dreifache) Spalte, .*",
        "question": r"Bist du mit deiner Wahl zufrieden\?",
        "entry": r"[0-9]+ bei Chance, dreifache Spalte; gesamt (?P<total>[0-9]+)\.",
        "told": r"(?P<name>Computer( [0-9])?) (würfelte einmal|behielt (nichts|[1-6](, [1-6])*"
                r"( und [1-6])?), würfelte (zweimal|dreimal)), trug [0-9]+ bei .+ ein, "
                r"(einfache|doppelte|dreifache) Spalte; gesamt (?P<total>[0-9]+)\.",
        "undone": r"Zurückgenommen: Chance, dreifache Spalte\. Würfel: {faces}",
        "die 1": r"Würfel 1, zeigt [1-6]\b.*",
        "not rolled": r".*noch nicht geworfen.*",
        "totals": r"{name}\. Oberer Teil: .+\. Unterer Teil: .+\. Gesamtsumme: {total}\.",
    },
}


def notification(pattern):
    """How Orca says an announcement: the role, then the text (a pattern)."""
    return r"\S+ " + pattern + r"\.?"


def start_alone(orca, texts):
    """Enters Ann as the only person, starts the game and hears her turn begin."""
    mark = orca.mark()
    orca.wait_said(mark, texts["name box"], "the focus in the name box")
    mark = orca.mark()
    orca.type_into_box("Ann")
    keys("Return")
    orca.wait_said(mark, notification(texts["added"].format(name="Ann", number=1)))
    orca.press_and_hear([texts["start"]], notification(texts["current"].format(name="Ann")))


def hear_roll(orca, texts):
    """Space on the Roll button, which has the focus as each turn begins."""
    mark = orca.mark()
    keys("space")
    orca.wait_said(mark, notification(texts["dice"]), "the faces")
    # The Roll button keeps the focus: Orca never hears it move into the card.
    moves = [said for said in orca.spoken_since(mark) if re.fullmatch(texts["cell"], said)]
    check(not moves, f"the roll moved the focus: {moves}")


def score_in_chance(orca, texts, next_player):
    """next_player: a pattern of the next player's caption."""
    """Tabs from the Roll button past the five dice into the card, goes to its
    first cell and on to its last, Chance in the triple column, hears it suggested, enters the roll
    and confirms."""
    orca.press_and_hear(["Tab"] * 6, texts["cell"], "the focus on the card")
    orca.press_and_hear(["ctrl+Home", "ctrl+End"], texts["chance"], "Chance heard as suggested")
    orca.press_and_hear(["Return"], texts["question"])
    orca.press_and_hear(["Return"], notification(texts["current"].format(name=next_player)),
                        f"the turn passing to {next_player}")


def play(orca, language):
    texts = TEXTS[language[:2]]
    mark = orca.mark()
    orca.wait_said(mark, texts["name box"], "the focus in the name box")
    for number, name in enumerate((ARABIC_NAME, "Ann"), start=1):
        mark = orca.mark()
        orca.type_into_box(name)
        keys("Return")
        orca.wait_said(mark, notification(texts["added"].format(name=re.escape(name),
                                                                number=number)))
        # Told at once, not after the whole dialog read again.
        again = [said for said in orca.spoken_since(mark) if re.fullmatch(texts["dialog"], said)]
        check(not again, f"the dialog was read again before the player: {again}")

    mark = orca.mark()
    keys(texts["start"])
    first = notification(texts["current"].format(name=ARABIC_NAME))
    orca.wait_said(mark, first)
    # Said last, after the window and its focus, so nothing cuts it short.
    after = orca.said_after(mark, texts["roll button"], "the focus on the Roll button")
    check(any(re.fullmatch(first, said) for said in after),
          "the current player was told before the window")

    hear_roll(orca, texts)
    score_in_chance(orca, texts, "Ann")
    hear_roll(orca, texts)
    score_in_chance(orca, texts, ARABIC_NAME + r" \([0-9]+\)")

    marks = [said for said in orca.spoken() if DIRECTIONAL_ISOLATES.search(said)]
    check(not marks, f"Orca read directional marks: {marks}")


if __name__ == "__main__":
    main(play, settings="[Options]\nSuggestions=1\n")
