"""The High Scores dialog, the About box, Computer Opponents and the manual,
opened from the keyboard with Orca running and checked by what Orca says: a
row of the table with its rank, name, score and date, and no date before it;
the game's title and version, once; the strength of the computer players as
it stands and as each is chosen; the manual's text by its name, and a link in
it as a link. Then the dice and the card: how to mark a die and how to score
in a cell, each heard once over several of them."""

import re

from orca import check, keys, main

SETTINGS = """[Top10]
Name1=Ann
Score1=321
Date1=Dec 26, 2026
"""

TEXTS = {
    "en": {
        "name box": r"Player Name: \S+\.",
        "added": r"\S+ Ann is player 1\.?",
        "start": "alt+s",
        "current": r"\S+ Current player: Ann\.?",
        "high scores": ("alt+f", r"New Game\.", "h"),
        "ok": r"OK \S+ \S+\.",
        "first row": r"Rank 1: Ann, score 321, Dec 26, 2026\b.*",
        "second row": r"Rank 2: empty\b.*",
        "about": ("alt+h", r"Contents\.", "a"),
        "version": r".*Triple Fivaro! Version 2\.1.*",
        "manual": ("alt+h", r"Contents\.", "c"),
        "manual text": r"Manual\b.*",
        "link": r"\S+ .+, link\.?",
        "opponents": ("alt+o", r"ROLL selected dice\b.*", "o"),
        "opponents dialog": r"Computer Opponents \S+ .*",
        "strength": r"Strength: Expert\b.*",
        "strengths": ("Medium", "Easy"),
        "dice": r"\S+ Dice: [1-6], [1-6], [1-6], [1-6], [1-6]\.?",
        "first die": r"Die 1, showing [1-6]\b.*",
        "die hint": "Click or press Space to mark this die.",
        "first cell": r"Aces, single column, empty\b.*",
        "next cell": r"Aces, double column, empty\b.*",
        "last cell": r"Aces, triple column, empty\b.*",
        "cell hint": "Double-click, or press Enter or Space, to score the dice here.",
    },
    "de": {
        "name box": r"Spielername: \S+\.",
        "added": r"\S+ Ann ist Spieler 1\.?",
        "start": "alt+s",
        "current": r"\S+ Am Zug: Ann\.?",
        "high scores": ("alt+d", r"Neues Spiel\.", "b"),
        "ok": r"OK \S+ \S+\.",
        "first row": r"Platz 1: Ann, 321 Punkte, Dec 26, 2026\b.*",
        "second row": r"Platz 2: leer\b.*",
        "about": ("alt+h", r"Inhalt\.", "b"),
        "version": r".*Triple Fivaro! Version 2\.1.*",
        "manual": ("alt+h", r"Inhalt\.", "i"),
        "manual text": r"Anleitung\b.*",
        "link": r"\S+ .+, Link\.?",
        "opponents": ("alt+o", r"Markierte Würfel WÜRFELN\b.*", "c"),
        "opponents dialog": r"Computergegner \S+ .*",
        "strength": r"Spielstärke: Experte\b.*",
        "strengths": ("Mittel", "Leicht"),
        "dice": r"\S+ Würfel: [1-6], [1-6], [1-6], [1-6], [1-6]\.?",
        "first die": r"Würfel 1, zeigt [1-6]\b.*",
        "die hint": "Klick oder Leertaste markiert diesen Würfel.",
        "first cell": r"Einser, einfache Spalte, leer\b.*",
        "next cell": r"Einser, doppelte Spalte, leer\b.*",
        "last cell": r"Einser, dreifache Spalte, leer\b.*",
        "cell hint": "Doppelklick, Eingabe- oder Leertaste trägt die Würfel hier ein.",
    },
}


def begin_with_ann(orca, texts):
    """Enters Ann, the one player, in the New Game dialog and starts the game."""
    orca.wait_said(0, texts["name box"], "the focus in the name box")
    mark = orca.mark()
    orca.type_into_box("Ann")
    keys("Return")
    orca.wait_said(mark, texts["added"])
    orca.press_and_hear([texts["start"]], texts["current"])


def play(orca, language):
    texts = TEXTS[language[:2]]
    begin_with_ann(orca, texts)

    mark = orca.mark()
    orca.choose(*texts["high scores"])
    orca.wait_said(mark, texts["ok"], "the OK button of High Scores")
    # Tab from OK comes round to the first row; Down goes on to the next.
    orca.press_and_hear(["Tab"], texts["first row"])
    # The date is heard with its row, not on its own as the dialog opens.
    dates = [said for said in orca.spoken_since(mark) if "Dec 26, 2026" in said]
    check(len(dates) == 1 and re.fullmatch(texts["first row"], dates[0]),
          f"the date was heard as {dates}")
    orca.press_and_hear(["Down"], texts["second row"])
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")

    mark = orca.mark()
    orca.choose(*texts["about"])
    orca.wait_said(mark, texts["version"], "the title and version of the About box")
    orca.press_and_hear(["Return"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")
    versions = [said for said in orca.spoken_since(mark) if "Version 2.1" in said]
    check(len(versions) == 1, f"the version was heard as {versions}")

    mark = orca.mark()
    orca.choose(*texts["opponents"])
    orca.wait_said(mark, texts["opponents dialog"], "the Computer Opponents dialog")
    orca.press_and_hear(["Tab"], texts["strength"], "the strength as it stands")
    for strength in texts["strengths"]:
        orca.press_and_hear(["Up"], r"\S+ " + strength + r"\.?", f"{strength} as it is chosen")
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")
    for strength in texts["strengths"]:
        heard = [said for said in orca.spoken_since(mark) if strength in said]
        check(len(heard) == 1, f"{strength} was heard as {heard}")

    mark = orca.mark()
    orca.choose(*texts["manual"])
    orca.wait_said(mark, texts["manual text"], "the manual's text")
    orca.press_and_hear(["Tab"], texts["link"], "a link of the manual")
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")

    # Each hint comes once, with the first die and the first cell reached.
    mark = orca.mark()
    orca.press_and_hear(["space"], texts["dice"], "the faces")
    orca.press_and_hear(["Tab"], texts["first die"])
    orca.press_and_hear(["Tab"] * 5, texts["first cell"], "the focus on the card")
    orca.press_and_hear(["Right"], texts["next cell"])
    orca.press_and_hear(["Right"], texts["last cell"])
    # Heard back at the cell before: whatever the last cell said is in.
    orca.press_and_hear(["Left"], texts["next cell"])
    heard = orca.spoken_since(mark)
    for hint in ("die hint", "cell hint"):
        check(heard.count(texts[hint]) == 1, f"the {hint} was heard "
              f"{heard.count(texts[hint])} times over the dice and the cells: {heard}")


if __name__ == "__main__":
    main(play, settings=SETTINGS)
