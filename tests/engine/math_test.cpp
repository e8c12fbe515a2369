/*
 * Pins down the conventions of the math helpers, such as axes, angle signs and rounding, and their
 * answers to degenerate input.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/math/random.h"

namespace {

TEST(Math, SpaceIsLeftHandedAndPositivePitchLooksDown) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-6f);
    // Right and down in equal parts is a yaw of 90 and a pitch of 45.
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
}

TEST(Math, EulerAnglesReadBackFromZeroTo360) {
    // Negative angles come back with 360 added: -30 as 330, -100 as 260.
    EXPECT_LT(Distance(ToEuler(Euler(-30, -100, 20)), {330, 260, 20}), 0.01f);
    // Looking straight down, yaw and roll turn about the same axis, so reading them back is less
    // exact.
    EXPECT_LT(Distance(ToEuler(Euler(90, 40, 0)), {90, 40, 0}), 0.05f);
    EXPECT_EQ(ToEuler(Euler(0, 123, 0)).x, 0);
}

TEST(Math, DegenerateInputGivesNoNaN) {
    const Quaternion zero(0, 0, 0, 0);
    for (const Quaternion& result : {Normalized(zero), LookRotation(kZero), LookRotation(kUp), Slerp(zero, zero, 0.5f),
                                     FromToRotation(kZero, kUp), FromToRotation(kUp, kDown), AngleAxis(10, kZero)}) {
        EXPECT_NEAR(glm::length(result), 1, 1e-5f);
    }
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(RoundToInt(NAN), 0);
}

TEST(Math, HalvesRoundToEvenAndFloatsPrintShortest) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloatToText(0.1f * 3), "0.3");
    EXPECT_EQ(FloatToText(100), "100");
    EXPECT_EQ(FloatToText(1.f / 3), "0.3333333");
}

TEST(Math, IntegerRangeExcludesItsUpperEnd) {
    RandomSource source(7);
    std::set<int> seen;
    // Enough draws from three values that each one turns up.
    for (int i = 0; i < 200; ++i) seen.insert(source.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(source.Range(4, 4), 4);
}

}  // namespace
