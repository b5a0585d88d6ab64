#pragma once

#include <vector>

namespace fivaro {

// The ticks of a graph's axis: round values (1, 2 or 5 times a power of
// ten apart) that take in the whole range, the lowest at or below it and
// the highest at or above it, at most `most` steps apart from end to end.
struct AxisTicks {
    double low = 0;
    double high = 1;
    double step = 1;

    std::vector<double> Values() const;
};

// Ticks over [low, high]; a range of one value gets a step around it.
// `wholeNumbers` keeps the step at 1 or more, for an axis that counts.
AxisTicks RoundTicks(double low, double high, int most, bool wholeNumbers = false);

} // namespace fivaro
