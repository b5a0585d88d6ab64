#pragma once

#include "records/RecordedGame.h"

namespace fivaro::testing {

inline constexpr std::array<bool, DiceCount> AllDice{true, true, true, true, true};

// A roll of a seat's dice as the records keep it: the dice that rolled (all
// of them unless said) and the faces they left.
inline RecordedAction RolledAction(int seat, const DiceFaces& faces,
                                   std::array<bool, DiceCount> rolled = AllDice) {
    return {.kind = ActionKind::Roll, .seat = seat, .rolled = rolled, .faces = faces};
}

inline RecordedAction EntryAction(int seat, const DiceFaces& faces, Category category,
                                  Column column) {
    return {.kind = ActionKind::Entry,
            .seat = seat,
            .faces = faces,
            .category = category,
            .column = column};
}

inline RecordedAction UndoAction(int seat) {
    return {.kind = ActionKind::Undo, .seat = seat};
}

} // namespace fivaro::testing
