#include "stats/AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace fivaro {
namespace {

// The smallest of 1, 2 and 5 times a power of ten that is at least `least`.
double RoundStep(double least) {
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= least * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

} // namespace

std::vector<double> AxisTicks::Values() const {
    std::vector<double> values;
    const int steps = static_cast<int>(std::lround((high - low) / step));
    for (int i = 0; i <= steps; ++i)
        values.push_back(low + i * step);
    return values;
}

AxisTicks RoundTicks(double low, double high, int most, bool wholeNumbers) {
    if (high < low)
        std::swap(low, high);
    if (high == low) {
        low -= 1;
        high += 1;
    }
    most = std::max(most, 1);
    double step = RoundStep((high - low) / most);
    if (wholeNumbers)
        step = std::max(step, 1.0);
    // Rounding both ends outwards may need one step more than the range did.
    for (;;) {
        const double first = std::floor(low / step) * step;
        const double last = std::ceil(high / step) * step;
        if (std::lround((last - first) / step) <= most)
            return {first, last, step};
        step = RoundStep(step * 1.01);
    }
}

} // namespace fivaro
