"""The High Scores dialog, the About box and the manual, opened from the
keyboard with Orca running and checked by what Orca says: a row of the table
with its rank, name, score and date; the game's title and version; the
manual's text by its name, and a link in it as a link."""

from orca import keys, main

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
    },
}


def play(orca, language):
    texts = TEXTS[language[:2]]
    orca.wait_said(0, texts["name box"], "the focus in the name box")
    mark = orca.mark()
    orca.type_into_box("Ann")
    keys("Return")
    orca.wait_said(mark, texts["added"])
    orca.press_and_hear([texts["start"]], texts["current"])

    mark = orca.mark()
    orca.choose(*texts["high scores"])
    orca.wait_said(mark, texts["ok"], "the OK button of High Scores")
    # Tab from OK comes round to the first row; Down goes on to the next.
    orca.press_and_hear(["Tab"], texts["first row"])
    orca.press_and_hear(["Down"], texts["second row"])
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")

    mark = orca.mark()
    orca.choose(*texts["about"])
    orca.wait_said(mark, texts["version"], "the title and version of the About box")
    orca.press_and_hear(["Return"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")

    mark = orca.mark()
    orca.choose(*texts["manual"])
    orca.wait_said(mark, texts["manual text"], "the manual's text")
    orca.press_and_hear(["Tab"], texts["link"], "a link of the manual")


if __name__ == "__main__":
    main(play, settings=SETTINGS)
