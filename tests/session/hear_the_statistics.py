"""File > Statistics opened from the keyboard with Orca running and checked
by what Orca says: the table's row as the window opens, with the focus in the
table, then the Close button by Tab, and the game again after Esc. The
program has no finished games to show yet, so the row is the one that says
so."""

from orca import check, main

TEXTS = {
    "en": {
        "name box": r"Player Name: \S+\.",
        "start": "alt+s",
        "current": r"\S+ Current player: Ann\.?",
        "statistics": ("alt+f", r"New Game\.", "s"),
        "row": r".*No finished games yet\..*",
        "close": r"Close push button\.?",
    },
    "de": {
        "name box": r"Spielername: \S+\.",
        "start": "alt+s",
        "current": r"\S+ Am Zug: Ann\.?",
        "statistics": ("alt+d", r"Neues Spiel\.", "s"),
        "row": r".*Noch kein Spiel zu Ende gespielt\..*",
        "close": r"Schließen push button\.?",
    },
}


def play(orca, language):
    texts = TEXTS[language[:2]]
    orca.wait_said(0, texts["name box"], "the focus in the name box")
    orca.type_into_box("Ann")
    orca.press_and_hear(["Return", texts["start"]], texts["current"])

    mark = orca.mark()
    orca.choose(*texts["statistics"])
    orca.wait_said(mark, texts["row"], "the table's row as the window opens")
    orca.press_and_hear(["Tab"], texts["close"], "the Close button")
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")
    rows = [said for said in orca.spoken_since(mark) if "games yet" in said or "zu Ende" in said]
    check(len(rows) == 1, f"the row was heard as {rows}")


if __name__ == "__main__":
    main(play)
