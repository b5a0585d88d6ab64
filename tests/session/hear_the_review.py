"""File > Game Review opened from the keyboard with Orca running and checked
by what Orca says: the first player's row of figures once the review is done,
each figure with its word, then by Tab the decisions, the second read whole
after Down, and the game again after Esc. The records hold one finished
game of one player, "Ann 0", written before the program starts."""

from orca import keys, main
from recorded_games import record_finished_games
from table_rows import hear_row

FIGURE = r"[+-]?\d+[.,]\d"
TEXTS = {
    "en": {
        "name box": r"Player Name: \S+\.",
        "start": "alt+s",
        "current": r"\S+ Current player: Ann\.?",
        "review": ("alt+f", r"New Game\.", "r"),
        "row": ["Ann 0", f"start {FIGURE}", f"luck {FIGURE}", f"lost {FIGURE}",
                f"rounding {FIGURE}", f"final {FIGURE}"],
        "first": "turn 1",
        "decision": [r"turn \d+", "roll [1-3]", "faces [1-6]( [1-6]){4}", "done: .+", "expert: .+",
                     f"lost {FIGURE}(, costly)?", f"expected final score {FIGURE}"],
    },
    "de": {
        "name box": r"Spielername: \S+\.",
        "start": "alt+s",
        "current": r"\S+ Am Zug: Ann\.?",
        "review": ("alt+d", r"Neues Spiel\.", "a"),
        "row": ["Ann 0", f"Start {FIGURE}", f"Glück {FIGURE}", f"verloren {FIGURE}",
                f"Rundung {FIGURE}", f"Ende {FIGURE}"],
        "first": "Zug 1",
        "decision": [r"Zug \d+", "Wurf [1-3]", "Augen [1-6]( [1-6]){4}", "getan: .+", "Experte: .+",
                     f"verloren {FIGURE}(, teuer)?", f"erwartetes Endergebnis {FIGURE}"],
    },
}


def play(orca, language):
    texts = TEXTS[language[:2]]
    orca.wait_said(0, texts["name box"], "the focus in the name box")
    orca.type_into_box("Ann")
    orca.press_and_hear(["Return", texts["start"]], texts["current"])

    mark = orca.mark()
    orca.choose(*texts["review"])
    hear_row(orca, mark, texts["row"], "the first player's row once the review is done")
    orca.press_and_hear(["Tab"], texts["first"] + r"\.?", "the first decision's turn")
    mark = orca.mark()
    keys("Down")
    hear_row(orca, mark, texts["decision"], "the second decision")
    orca.press_and_hear(["Escape"], r".*Roll #1.*|.*Wurf 1.*", "the focus back in the game")


if __name__ == "__main__":
    record_finished_games(1)
    main(play)
