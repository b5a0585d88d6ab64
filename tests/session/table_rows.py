"""What Orca says of a row of a table: its cells, one utterance each."""

import re

from orca import check


def hear_row(orca, mark, cells, what):
    """Waits until Orca has read a row's last cell since mark, then checks
    that it read every cell of the row, in order, one after the other."""
    orca.wait_said(mark, cells[-1] + r"\.?", what)
    said = orca.spoken_since(mark)
    last = max(i for i, utterance in enumerate(said)
               if re.fullmatch(cells[-1] + r"\.?", utterance))
    heard = said[last - len(cells) + 1:last + 1]
    check(len(heard) == len(cells)
          and all(re.fullmatch(cell + r"\.?", utterance) for cell, utterance in zip(cells, heard)),
          f"{what} was heard as {heard}")
