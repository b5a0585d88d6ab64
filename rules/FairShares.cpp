#include "rules/FairShares.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace fivaro {
namespace {

// Each width capped at `cap`, never below its least.
std::vector<int> Capped(const std::vector<int>& wanted, const std::vector<int>& least, int cap) {
    std::vector<int> widths(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
        widths[i] = std::max(least[i], std::min(wanted[i], cap));
    return widths;
}

int Sum(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

std::vector<int> FairShares(const std::vector<int>& wanted, const std::vector<int>& least,
                            int room) {
    if (Sum(wanted) <= room)
        return wanted;
    const std::vector<int> leastWidths = Capped(wanted, least, 0);
    if (Sum(leastWidths) >= room)
        return leastWidths;
    // The highest cap at which everything still fits; the total grows with
    // the cap, so it is found by halving.
    int low = 0, high = *std::max_element(wanted.begin(), wanted.end());
    while (low < high) {
        const int cap = (low + high + 1) / 2;
        if (Sum(Capped(wanted, least, cap)) <= room)
            low = cap;
        else
            high = cap - 1;
    }
    std::vector<int> widths = Capped(wanted, least, low);
    // The pixels left over go one each to those cut at the cap, from the first.
    int left = room - Sum(widths);
    for (std::size_t i = 0; i < widths.size() && left > 0; ++i)
        if (widths[i] == low && wanted[i] > low) {
            ++widths[i];
            --left;
        }
    return widths;
}

} // namespace fivaro
