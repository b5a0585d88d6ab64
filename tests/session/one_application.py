"""The game on the accessibility bus once, with its windows, whatever desktop
theme draws it. A theme that draws through GTK loads GTK, whose own bridge
would register the program a second time, with no windows, and a screen
reader may take that one for the game."""

import pyatspi

from screen_reader import check, main

NAME = "triple-fivaro"


def registrations():
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == NAME]


def play(reader):
    # Both registrations are made while the program starts, before its first
    # window shows; so once the window is on the bus, every one of them is.
    reader.wait_for(
        lambda: any(window.name == "Begin a New Game..."
                    for app in registrations() for window in app if window is not None),
        "the New Game window on the bus")
    found = registrations()
    check(len(found) == 1, f"the game is on the bus {len(found)} times, "
                           f"with {[app.childCount for app in found]} windows")


if __name__ == "__main__":
    main(play)
