#pragma once

#include <cstdint>
#include <random>

namespace fivaro {

// The source of new die faces. The main window owns one rather than sharing a
// global generator, so a test can seed its own and replay a game exactly.
class FaceGenerator {
public:
    // Seeded from the clock, so every game rolls differently.
    FaceGenerator();
    explicit FaceGenerator(std::uint32_t seed);

    // 1 plus a uniform random integer from 0 to 5.
    int NextFace();

    // The seed this generator started from; a generator built from it repeats
    // the same faces, which lets a surprising game be reproduced.
    std::uint32_t Seed() const { return seed_; }

private:
    std::uint32_t seed_;
    std::mt19937 engine_;
    std::uniform_int_distribution<int> offset_{0, 5};
};

} // namespace fivaro
