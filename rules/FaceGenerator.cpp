#include "rules/FaceGenerator.h"

#include <chrono>

namespace fivaro {

namespace {

std::uint32_t ClockSeed() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Fold the high half in so that two clocks differing only there still
    // give different seeds.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

} // namespace

FaceGenerator::FaceGenerator() : FaceGenerator(ClockSeed()) {}

FaceGenerator::FaceGenerator(std::uint32_t seed) : seed_(seed), engine_(seed) {}

int FaceGenerator::NextFace() {
    return offset_(engine_) + 1;
}

} // namespace fivaro
