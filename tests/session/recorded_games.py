"""Finished games put into the session's records before the program starts,
written by the records' own writer (its path in FIVARO_RECORDS_WRITER)."""

import os
import subprocess


def record_finished_games(count, seed=7):
    """Games of "Ann 0", "Ann 1", ...; every second one against an Easy computer."""
    folder = os.path.join(os.environ["XDG_DATA_HOME"], "triple-fivaro")
    os.makedirs(folder, exist_ok=True)
    subprocess.run([os.environ["FIVARO_RECORDS_WRITER"], os.path.join(folder, "games.sqlite"),
                    str(count), str(seed)], check=True, stdout=subprocess.DEVNULL)
