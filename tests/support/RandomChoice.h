#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace fivaro::testing {

// The random choices of a randomised test, from its own generator, kept apart
// from the generator that rolls the dice. The standard distributions may give
// different numbers on different standard libraries; the plain arithmetic here
// on the fully specified std::mt19937 replays the same run wherever it is built.
class RandomChoice {
public:
    explicit RandomChoice(std::uint32_t seed) : engine_(seed) {}

    // 0 to count - 1 (count at least 1).
    int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }

    // low to high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }

    // True with the given chance, 0 never and 1 always.
    bool Chance(double chance) { return static_cast<double>(engine_()) < chance * 4294967296.0; }

    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // The index of one of the weights, each as likely as its share of the sum.
    int Weighted(const std::vector<int>& weights) {
        int sum = 0;
        for (int weight : weights)
            sum += weight;
        int draw = Below(sum);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (draw < weights[i])
                return static_cast<int>(i);
            draw -= weights[i];
        }
        return static_cast<int>(weights.size()) - 1;
    }

private:
    std::mt19937 engine_;
};

} // namespace fivaro::testing
