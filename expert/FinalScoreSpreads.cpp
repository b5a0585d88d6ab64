/*
 * Builds the measured spreads into the program as one constant table.
 */
#include "expert/FinalScoreSpreads.h"

namespace fivaro {

const FinalScoreSpreads& MeasuredExpertSpreads() {
    static constexpr FinalScoreSpreads measured{{
#include "expert/MeasuredSpreads.inc"
    }};
    return measured;
}

} // namespace fivaro
