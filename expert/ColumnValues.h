#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rules/Categories.h"
#include "rules/Totals.h"

namespace fivaro {

// The exact worth of one column of the card played on its own: one turn for each
// open cell, every roll chosen to maximise the column's own final total, in the
// column's points before its weight. Solved backwards over every column state by
// dynamic programming, with the exact search of a turn (TurnSearch) at each state.
//
// A column state is which of its cells are filled (bit c - 1 for category c),
// its upper section total so far (capped at the bonus threshold: beyond it only
// the bonus matters, and it is earned) and whether the bonus Fivaro is live for
// it. Live means the two other columns' "Fivaro!" cells are filled, so that once
// this column's own "Fivaro!" cell is filled too, every five alike entered for
// more than 0 earns 100 (before the weight, as the bonus Fivaro is 100 × the
// column's weight). Whether it is live stays as it was for the column's whole
// remaining play; the card's valuation (ExpertPlayer.h) deals with its changing.
class ColumnValues {
public:
    static_assert(CategoryCount <= 16, "a column's filled cells are the bits of 16");
    static constexpr auto AllFilled = static_cast<std::uint16_t>((1u << CategoryCount) - 1);
    static constexpr int UpperCap = UpperBonusThreshold;

    // Solves every state whose filled cells include those of `filledAtLeast`
    // (all states for 0). A few seconds for all states with optimisation, so
    // the build solves them once (SharedColumnValues.h).
    explicit ColumnValues(std::uint16_t filledAtLeast = 0);

    // Every state, solved by two threads.
    static ColumnValues SolveAll();

    // The tables as stored: a header with the format, the number of values
    // and a checksum of them, then the values.
    std::vector<std::byte> Stored() const;
    // The tables back from what Stored() made; nothing if the bytes are not
    // exactly that (another format or size, or any value changed).
    static std::optional<ColumnValues> FromStored(std::span<const std::byte> bytes);

    // The expected points the column still gains from this state; the upper
    // total must be one that the filled upper cells can make.
    double Value(std::uint16_t filled, int upperTotal, bool bonusLive) const;

private:
    struct Unsolved {};
    explicit ColumnValues(Unsolved);
    void Solve(std::uint16_t filledAtLeast, bool bonusLive);

    std::vector<float> values_;
};

} // namespace fivaro
