#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stats/AxisTicks.h"

using namespace fivaro;

namespace {

TEST(AxisTicks, RoundStepsTakeInTheRange) {
    struct Case {
        double low, high;
        int most;
        bool wholeNumbers;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {0, 390, 5, false, {0, 100, 200, 300, 400}},
        {120, 390, 5, false, {100, 200, 300, 400}},
        {1082, 1960, 4, false, {1000, 1500, 2000}},
        {1, 12, 6, true, {0, 2, 4, 6, 8, 10, 12}},
        {1, 3, 10, true, {1, 2, 3}},
        // One value alone gets room around it.
        {1, 1, 5, true, {0, 1, 2}},
        {245.3, 245.3, 5, false, {244, 244.5, 245, 245.5, 246, 246.5}},
        // The ends rounded outwards would take five steps of 20: the step grows.
        {11, 89, 4, false, {0, 50, 100}},
        {-35, 20, 3, false, {-40, -20, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        const std::vector<double> ticks =
            RoundTicks(c.low, c.high, c.most, c.wholeNumbers).Values();
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9) << i;
    }
}

// Over many ranges: the ends take in the range, the step is 1, 2 or 5 times
// a power of ten, and there are never more steps than asked for.
TEST(AxisTicks, EveryRangeGetsFewEnoughRoundSteps) {
    for (double low : {-1234.5, 0.0, 0.3, 7.0, 1500.0})
        for (double width : {0.01, 0.7, 3.0, 42.0, 999.0, 12345.0})
            for (int most = 1; most <= 8; ++most) {
                SCOPED_TRACE(std::to_string(low) + " + " + std::to_string(width) + ", " +
                             std::to_string(most));
                const AxisTicks ticks = RoundTicks(low, low + width, most);
                // Within what the arithmetic of the step may miss by.
                EXPECT_LE(ticks.low, low + 1e-9 * width);
                EXPECT_GE(ticks.high, low + width - 1e-9 * width);
                EXPECT_LE(std::lround((ticks.high - ticks.low) / ticks.step), most);
                const double mantissa =
                    ticks.step / std::pow(10.0, std::floor(std::log10(ticks.step)));
                // A power of ten may come out as ten times the one below it.
                EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                            std::abs(mantissa - 5) < 1e-9 || std::abs(mantissa - 10) < 1e-9)
                    << ticks.step;
            }
}

} // namespace
