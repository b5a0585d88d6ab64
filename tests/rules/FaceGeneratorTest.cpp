/*
 * Checks that the generator gives faces from 1 to 6 in fair shares and that its seed alone decides
 * the sequence. The tests draw through NextFace, and Faces gathers a run of draws so that two
 * generators can be compared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "rules/FaceGenerator.h"

using namespace fivaro;

namespace {

// Both ends of the 32-bit range are among the seeds.
constexpr std::uint32_t Seeds[] = {0, 1, 20240601, 0xFFFFFFFF};

// The generator comes by reference, so the draws move the caller's generator on.
std::vector<int> Faces(FaceGenerator& generator, int count) {
    std::vector<int> faces;
    for (int i = 0; i < count; ++i)
        faces.push_back(generator.NextFace());
    return faces;
}

} // namespace

TEST(FaceGenerator, FacesAreOneToSixAndEquallyLikely) {
    constexpr int Draws = 60000;
    constexpr double Expected = Draws / 6.0;
    // The 99.99 % point of chi-square with five degrees of freedom is about
    // 25.7; a fair die stays below 30 for every seed here.
    constexpr double Bound = 30.0;
    for (const std::uint32_t seed : Seeds) {
        SCOPED_TRACE(seed);
        FaceGenerator generator(seed);
        std::array<int, 6> counts{};
        for (int i = 0; i < Draws; ++i) {
            const int face = generator.NextFace();
            // These checks must come before the count, since the face becomes an array index.
            ASSERT_GE(face, 1);
            ASSERT_LE(face, 6);
            ++counts[static_cast<std::size_t>(face - 1)];
        }
        double chiSquare = 0;
        // With 10000 expected per face, a face drawn 10100 times adds 100 * 100 / 10000 = 1.
        for (const int count : counts)
            chiSquare += (count - Expected) * (count - Expected) / Expected;
        EXPECT_LT(chiSquare, Bound);
    }
}

TEST(FaceGenerator, TheSameSeedRollsTheSameFaces) {
    for (const std::uint32_t seed : Seeds) {
        SCOPED_TRACE(seed);
        FaceGenerator first(seed), second(seed);
        EXPECT_EQ(Faces(first, 100), Faces(second, 100));
    }
}

TEST(FaceGenerator, DifferentSeedsRollDifferently) {
    FaceGenerator first(1), second(2);
    EXPECT_NE(Faces(first, 100), Faces(second, 100));
}

// The replay is built before the original draws, so both start at the first face.
TEST(FaceGenerator, AClockSeededGameCanBeReplayedFromItsSeed) {
    FaceGenerator original;
    FaceGenerator replay(original.Seed());
    EXPECT_EQ(Faces(original, 100), Faces(replay, 100));
}
