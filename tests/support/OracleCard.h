#pragma once

// A scorecard of the tests' own, kept from the words of the rules alone: what
// five dice score in each category, when an entry earns a bonus Fivaro, and
// every total of the card. It shares nothing with the game's rules, so a test
// that judges the game by it does not ask the game for the answer.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace fivaro::testing {

// The rows in the order of the card: Aces to Sixes, then 3 of a kind, 4 of a
// kind, Full house, Small Straight, Large Straight, Fivaro! and Chance; the
// columns single, double, triple.
inline constexpr int OracleRows = 13;
inline constexpr int OracleColumns = 3;
inline constexpr int OracleUpperRows = 6;
inline constexpr int OracleFivaroRow = 11;

using OracleFaces = std::array<int, 5>;

// What five dice score in a row, stated on how many dice show each face.
inline int OracleScore(int row, const OracleFaces& dice) {
    std::array<int, 7> showing{}; // by face, 1 to 6
    int sum = 0;
    for (int face : dice) {
        ++showing[static_cast<std::size_t>(face)];
        sum += face;
    }
    const auto facesShownOn = [&showing](int dice) {
        return std::count(showing.begin() + 1, showing.end(), dice);
    };
    const int most = *std::max_element(showing.begin() + 1, showing.end());
    // One pass over the faces in ascending order; a run that has reached the
    // limit survives a gap.
    const auto run = [&showing](int limit) {
        int length = 0;
        for (int face = 1; face <= 6; ++face)
            if (showing[static_cast<std::size_t>(face)] > 0)
                ++length;
            else if (length < limit)
                length = 0;
        return length;
    };
    switch (row) {
    case 6:
        return most >= 3 ? sum : 0;
    case 7:
        return most >= 4 ? sum : 0;
    case 8:
        return facesShownOn(3) == 1 && facesShownOn(2) == 1 ? 25 : 0;
    case 9:
        return run(4) >= 4 ? 30 : 0;
    case 10:
        return run(5) == 5 ? 40 : 0;
    case OracleFivaroRow:
        return facesShownOn(5) == 1 ? 50 : 0;
    case 12:
        return sum;
    default:
        return (row + 1) * showing[static_cast<std::size_t>(row + 1)];
    }
}

// Every total of a card, per column where the card has one per column.
struct OracleTotals {
    using Row = std::array<int, OracleColumns>;
    Row usTotal{}, bonus{}, usgTotal{}, lsTotal{}, usTotalXfer{}, ulsTotal{}, comboTotal{},
        bonusFV{};
    int grandTotal = 0;

    // The eight rows of three, top to bottom, then the grand total.
    std::vector<int> Listed() const {
        std::vector<int> listed;
        for (const Row* row : {&usTotal, &bonus, &usgTotal, &lsTotal, &usTotalXfer, &ulsTotal,
                               &comboTotal, &bonusFV})
            listed.insert(listed.end(), row->begin(), row->end());
        listed.push_back(grandTotal);
        return listed;
    }
};

class OracleCard {
public:
    static constexpr int Open = -1;

    explicit OracleCard(std::string name = {}) : name_(std::move(name)) {
        for (auto& row : scores_)
            row.fill(Open);
    }

    const std::string& Name() const { return name_; }
    int Score(int row, int column) const { return scores_[At(row)][At(column)]; }
    bool IsOpen(int row, int column) const { return Score(row, column) == Open; }
    bool IsMarked(int row, int column) const { return marks_[At(row)][At(column)]; }
    bool IsFull() const {
        for (int row = 0; row < OracleRows; ++row)
            for (int column = 0; column < OracleColumns; ++column)
                if (IsOpen(row, column))
                    return false;
        return true;
    }

    // Whether an entry of these dice in this open cell earns a bonus Fivaro:
    // five alike, once all three Fivaro! cells are filled with whatever they
    // hold, for an entry worth something outside the Fivaro! row.
    bool EarnsBonusFivaro(int row, const OracleFaces& dice) const {
        bool fivarosFilled = true;
        for (int column = 0; column < OracleColumns; ++column)
            fivarosFilled = fivarosFilled && !IsOpen(OracleFivaroRow, column);
        const bool alike = std::count(dice.begin(), dice.end(), dice[0]) == 5;
        return fivarosFilled && alike && row != OracleFivaroRow && OracleScore(row, dice) > 0;
    }

    // Enters the dice in an open cell; returns what the cell now holds.
    int Enter(int row, int column, const OracleFaces& dice) {
        marks_[At(row)][At(column)] = EarnsBonusFivaro(row, dice);
        scores_[At(row)][At(column)] = OracleScore(row, dice);
        return Score(row, column);
    }

    OracleTotals Totals() const {
        OracleTotals totals;
        for (int column = 0; column < OracleColumns; ++column) {
            const std::size_t k = At(column);
            const int weight = column + 1;
            int marked = 0;
            for (int row = 0; row < OracleRows; ++row) {
                if (IsOpen(row, column))
                    continue;
                (row < OracleUpperRows ? totals.usTotal : totals.lsTotal)[k] += Score(row, column);
                marked += IsMarked(row, column) ? 1 : 0;
            }
            totals.bonus[k] = totals.usTotal[k] >= 63 ? 35 : 0;
            totals.usgTotal[k] = totals.usTotal[k] + totals.bonus[k];
            totals.usTotalXfer[k] = totals.usgTotal[k];
            totals.ulsTotal[k] = totals.usTotalXfer[k] + totals.lsTotal[k];
            totals.comboTotal[k] = totals.ulsTotal[k] * weight;
            totals.bonusFV[k] = 100 * weight * marked;
            totals.grandTotal += totals.comboTotal[k] + totals.bonusFV[k];
        }
        return totals;
    }

private:
    static std::size_t At(int index) { return static_cast<std::size_t>(index); }

    std::string name_;
    std::array<std::array<int, OracleColumns>, OracleRows> scores_{};
    std::array<std::array<bool, OracleColumns>, OracleRows> marks_{};
};

} // namespace fivaro::testing
