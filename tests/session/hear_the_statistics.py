"""File > Statistics opened from the keyboard with Orca running and checked
by what Orca says: the first row read whole as the window opens, with the
focus in the table, the next rows read whole by Down, then the review's
button and the Close button by Tab, and the game again after Esc. The records hold two finished games,
written before the program starts: "Ann 0" alone, then "Ann 1" against an
Easy computer."""

from orca import main
from recorded_games import record_finished_games
from table_rows import hear_row

FIGURE = r"\d+[.,]\d"
NUMBER = r"\d+"
TEXTS = {
    "en": {
        "name box": r"Player Name: \S+\.",
        "start": "alt+s",
        "current": r"\S+ Current player: Ann\.?",
        "statistics": ("alt+f", r"New Game\.", "s"),
        "rows": [
            ["Ann 0", "1 game", "won 0 of 0", f"mean {FIGURE}", f"best {NUMBER}",
             f"worst {NUMBER}"],
            ["Ann 1", "1 game", "won [01] of 1", f"mean {FIGURE}", f"best {NUMBER}",
             f"worst {NUMBER}"],
            [r"Computer \(Easy\)", "1 game", "won [01] of 1", f"mean {FIGURE}",
             f"best {NUMBER}", f"worst {NUMBER}"],
        ],
        "review": r"Review Last Game\.\.\. push button\.?",
        "close": r"Close push button\.?",
    },
    "de": {
        "name box": r"Spielername: \S+\.",
        "start": "alt+s",
        "current": r"\S+ Am Zug: Ann\.?",
        "statistics": ("alt+d", r"Neues Spiel\.", "s"),
        "rows": [
            ["Ann 0", "1 Spiel", "gewonnen 0 von 0", f"Mittel {FIGURE}", f"bestes {NUMBER}",
             f"schlechtestes {NUMBER}"],
            ["Ann 1", "1 Spiel", "gewonnen [01] von 1", f"Mittel {FIGURE}",
             f"bestes {NUMBER}", f"schlechtestes {NUMBER}"],
            [r"Computer \(Leicht\)", "1 Spiel", "gewonnen [01] von 1", f"Mittel {FIGURE}",
             f"bestes {NUMBER}", f"schlechtestes {NUMBER}"],
        ],
        "review": r"Letztes Spiel analysieren\.\.\. push button\.?",
        "close": r"Schließen push button\.?",
    },
}


def play(orca, language):
    texts = TEXTS[language[:2]]
    orca.wait_said(0, texts["name box"], "the focus in the name box")
    orca.type_into_box("Ann")
    orca.press_and_hear(["Return", texts["start"]], texts["current"])

    first, *others = texts["rows"]
    mark = orca.mark()
    orca.choose(*texts["statistics"])
    hear_row(orca, mark, first, "the first row as the window opens")
    for number, row in enumerate(others, start=2):
        mark = orca.mark()
        orca.press_and_hear(["Down"], row[-1] + r"\.?", f"row {number} by Down")
        hear_row(orca, mark, row, f"row {number}")
    orca.press_and_hear(["Tab"], texts["review"], "the button that reviews the row's last game")
    orca.press_and_hear(["Tab"], texts["close"], "the Close button")
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")


if __name__ == "__main__":
    record_finished_games(2)
    main(play)
