// Normal random numbers by the polar method with their shared waiting
// deviate, and colour channels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <vector>

#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricUtils.h"

namespace isometric_utils_random_colour_test {

using game::iso::IsometricUtils;

/// Uniform draws from a fixed list, counted.
class IsometricUtilsRandomTest : public ::testing::Test {
protected:
    // Starts without a waiting deviate and replaces the uniform source with the test's own list.
    // The reset matters because the generator's state is static and would otherwise carry over
    // from an earlier test.
    void SetUp() override {
        IsometricUtils::resetStatics();
        IsometricUtils::uniformSource = [this] {
            ++drawn;
            // The list repeats when it runs out. It must hold at least one value before the first
            // draw, as the remainder by its size is taken first.
            return sequence.at(next++ % sequence.size());
        };
    }
    // The installed source captures this fixture, which is destroyed after the test, so it must
    // not stay behind. The reset then drops a deviate that the test may have left waiting.
    void TearDown() override {
        IsometricUtils::uniformSource = nullptr;
        IsometricUtils::resetStatics();
    }
    /// The pair of deviates of the polar method for uniform draws a, b.
    static void polarPair(double a, double b, double& first, double& second) {
        // Maps the draws from 0..1 to -1..1. For 0.8 and 0.3, u = 0.6, v = -0.4 and s = 0.52,
        // which gives deviates of about 0.952 and -0.634. s must lie strictly between 0 and 1, or
        // the logarithm or the division fails.
        const double u = 2 * a - 1, v = 2 * b - 1, s = u * u + v * v;
        const double f = std::sqrt(-2 * std::log(s) / s);
        first = f * u;
        second = f * v;
    }
    std::vector<double> sequence;
    std::size_t next = 0;
    int drawn = 0;
};

TEST_F(IsometricUtilsRandomTest, APairIsMadeOnceAndItsSecondDeviateServesTheNextCall) {
    sequence = {0.8, 0.3};
    double z1 = 0, z2 = 0;
    polarPair(0.8, 0.3, z1, z2);
    EXPECT_DOUBLE_EQ(IsometricUtils::randomNormal(10, 2), 10 + 2 * z1);
    // last_z keeps the raw deviate, before the mean and deviation are applied.
    EXPECT_DOUBLE_EQ(IsometricUtils::last_z, z1);
    EXPECT_TRUE(IsometricUtils::generated);
    EXPECT_EQ(drawn, 2);
    EXPECT_DOUBLE_EQ(IsometricUtils::randomNormal(10, 2), 10 + 2 * z2);
    EXPECT_DOUBLE_EQ(IsometricUtils::last_z, z2);
    EXPECT_FALSE(IsometricUtils::generated);
    EXPECT_EQ(drawn, 2);  // no draw for the waiting deviate
}

TEST_F(IsometricUtilsRandomTest, PairsOutsideTheUnitCircleOrAtItsCentreAreDrawnAgain) {
    // (0.99, 0.99) lies outside; (0.5, 0.5) is the centre, where the method
    // would give 0 x infinity; then (0.2, 0.6) is taken.
    sequence = {0.99, 0.99, 0.5, 0.5, 0.2, 0.6};
    double z1 = 0, z2 = 0;
    polarPair(0.2, 0.6, z1, z2);
    const double z = IsometricUtils::randomNormal(0, 1);
    EXPECT_TRUE(std::isfinite(z));
    EXPECT_DOUBLE_EQ(z, z1);
    // Three pairs were drawn, two refused and one used.
    EXPECT_EQ(drawn, 6);
}

TEST_F(IsometricUtilsRandomTest, AStuckSourceEndsWithTheMeanInsteadOfHanging) {
    for (double stuck : {0.0, 0.5, 0.9999}) {  // outside, at the centre, outside
        // A single repeated value makes each pair equal, so no retry can ever succeed.
        sequence = {stuck};
        drawn = 0;
        // This must leave the uniform source in place, since the draw count below depends on it.
        IsometricUtils::resetStatics();
        EXPECT_DOUBLE_EQ(IsometricUtils::randomNormal(4, 3), 4) << stuck;
        EXPECT_FALSE(IsometricUtils::generated);
        EXPECT_DOUBLE_EQ(IsometricUtils::last_z, 0);
        // The generator gives up after 1000 pairs, then answers with a deviate of 0 and leaves
        // nothing waiting.
        EXPECT_EQ(drawn, 2000);
    }
}

TEST_F(IsometricUtilsRandomTest, AZeroDeviationGivesTheMeanAndStillMovesTheCache) {
    sequence = {0.8, 0.3};
    double z1 = 0, z2 = 0;
    polarPair(0.8, 0.3, z1, z2);
    // The factor 0 hides the first deviate, but the pair has still been made, so the next call
    // must return its second half.
    EXPECT_DOUBLE_EQ(IsometricUtils::randomNormal(7, 0), 7);
    EXPECT_DOUBLE_EQ(IsometricUtils::randomNormal(0, 1), z2);
}

TEST_F(IsometricUtilsRandomTest, TheSkewedDrawSharesTheWaitingDeviate) {
    sequence = {0.8, 0.3};
    double z1 = 0, z2 = 0;
    polarPair(0.8, 0.3, z1, z2);
    // Called only to leave z2 waiting; its result is not needed.
    IsometricUtils::randomNormal(0, 1);
    // z2 is about -0.634 here, so the scale for negative deviates applies: 10 - 0.634 x 5, about
    // 6.83.
    const double scale = z2 > 0 ? 2 : 5;
    EXPECT_DOUBLE_EQ(IsometricUtils::pnSkewRandomNormal(10, 2, 5), 10 + z2 * scale);
    EXPECT_DOUBLE_EQ(IsometricUtils::last_z, z2);
    EXPECT_EQ(drawn, 2);
    // The facade's draw is the same draw.
    EXPECT_DOUBLE_EQ(game::facade::BrenicEngine::randomNormal(3, 1), 3 + z1);
}

TEST_F(IsometricUtilsRandomTest, TheSkewedDrawPicksItsScaleByTheDeviateBeforeTheShift) {
    struct Skew {
        double z, shift;
        bool hasShift;
        double expected;
    };
    // For -0.5 shifted by 1, the negative sign picks scale 5 first, then (-0.5 + 1) x 5 gives
    // 12.5. Choosing after the shift would use scale 2 and give 11.
    const Skew cases[] = {{1, 0, false, 12}, {-1, 0, false, 5}, {0, 0, false, 10}, {-0.5, 1, true, 12.5},
                          {0.5, -2, true, 7}};
    for (const Skew& c : cases) {
        // Each call uses up the waiting deviate, so the flag has to be set again for every case.
        IsometricUtils::generated = true;  // hand the deviate in as the waiting one
        IsometricUtils::z2 = c.z;
        const double got = c.hasShift ? IsometricUtils::pnSkewRandomNormal(10, 2, 5, c.shift)
                                      : IsometricUtils::pnSkewRandomNormal(10, 2, 5);
        EXPECT_DOUBLE_EQ(got, c.expected) << c.z << " " << c.shift;
    }
    // The list stays empty in this test, so nothing may be drawn from it.
    EXPECT_EQ(drawn, 0);
}

// Runs outside the fixture, so the numbers come from the engine's own source and differ from the
// fixed lists above.
TEST(IsometricUtilsRandomSourceTest, TheEnginesSourceGivesAStandardNormalSpread) {
    IsometricUtils::resetStatics();
    const int n = 20000;
    double sum = 0, squares = 0;
    int within1 = 0;
    for (int i = 0; i < n; ++i) {
        const double v = IsometricUtils::randomNormal(5, 2);
        sum += v;
        squares += v * v;
        if (std::fabs(v - 5) < 2) ++within1;
    }
    const double mean = sum / n, sd = std::sqrt(squares / n - mean * mean);
    // The limits are wide for 20000 samples: the mean's standard error is 2 / sqrt(20000), about
    // 0.014, so a sound generator very rarely misses 0.1.
    EXPECT_NEAR(mean, 5, 0.1);
    EXPECT_NEAR(sd, 2, 0.1);
    // About 68.27 % within one deviation of the mean.
    EXPECT_NEAR(within1 / static_cast<double>(n), 0.6827, 0.02);
    IsometricUtils::resetStatics();
}

TEST(IsometricUtilsColourTest, ChannelsSplitAndPackWithoutLeakingTheSign) {
    struct Colour {
        std::uint32_t argb;
        int a, r, g, b;
    };
    const Colour colours[] = {{0x80FF0000u, 128, 255, 0, 0}, {0xFF123456u, 255, 0x12, 0x34, 0x56},
                              {0x00000000u, 0, 0, 0, 0},     {0xFFFFFFFFu, 255, 255, 255, 255},
                              {0x01020304u, 1, 2, 3, 4}};
    for (const Colour& c : colours) {
        // With the top bit set the packed value is negative. Shifting 0x80FF0000 right by 24
        // without a mask would give alpha -128 instead of 128.
        const auto packed = static_cast<std::int32_t>(c.argb);
        EXPECT_EQ(IsometricUtils::getAlpha(packed), c.a);
        EXPECT_EQ(IsometricUtils::getRed(packed), c.r);
        EXPECT_EQ(IsometricUtils::getGreen(packed), c.g);
        EXPECT_EQ(IsometricUtils::getBlue(packed), c.b);
        // The arguments run red, green, blue, alpha, although alpha takes the highest byte of the
        // result.
        EXPECT_EQ(IsometricUtils::getColorRGBA(c.r, c.g, c.b, c.a), packed);
    }
    // Components are not masked: they spill into the neighbouring channels.
    EXPECT_EQ(IsometricUtils::getColorRGBA(256, 0, 0, 0), 0x01000000);
    // -1 has all 32 bits set, so an unmasked blue fills every other channel as well.
    EXPECT_EQ(IsometricUtils::getColorRGBA(0, 0, -1, 0), -1);
    EXPECT_EQ(IsometricUtils::getColorRGBA(0, 0, 0, 256), 0);  // alpha shifted out of 32 bits
}

}  // namespace isometric_utils_random_colour_test
