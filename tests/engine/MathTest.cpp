/*
 * Runs the engine's math helpers, curves and random ranges on inputs that are easy to get wrong,
 * such as zero vectors, opposite directions and values beyond a range.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(MathTest, DegenerateInputsGiveSoundAnswers) {
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    EXPECT_EQ(SignedAngle(Vec2(0), Vec2(-1, -1)), 0.0f);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7.0f), 3.0f);
    EXPECT_EQ(ToEuler(TurnZ(-1e-5f)).z, 0.0f);
    EXPECT_NEAR(Distance(FromToRotation(kUp, -kUp) * kRight, -kRight), 0.0f, 1e-5f);  // stays in the play plane
    EXPECT_NEAR(Distance(LookRotation(kUp) * kForward, kUp), 0.0f, 1e-5f);
}

TEST(MathTest, EulerAnglesReadBackFrom0To360) {
    // Negative angles come back a full turn higher: -20 reads as 340 and -90 as 270.
    EXPECT_NEAR(Distance(ToEuler(FromEuler({-20, 200, -90})), Vec3(340, 200, 270)), 0.0f, 1e-3f);
    EXPECT_NEAR(Distance(Facing({-1, 0}) * kUp, -kRight), 0.0f, 1e-5f);
}

TEST(MathTest, CurvesClampAndBendBySlopes) {
    const Curve curve({{1, 0, 0.0f, 0.0f}, {3, 4, 0.0f}, {4, 2}});
    EXPECT_EQ(curve.Evaluate(-5), 0.0f);
    // A quarter of the way from 0 to 4 with level slopes at both ends: 4 * (3 * 0.25^2 - 2 *
    // 0.25^3) = 0.625.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.625f);  // a smooth step
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 3.0f);    // a straight line
    EXPECT_EQ(curve.Evaluate(9), 2.0f);
}

TEST(MathTest, AnIntegerRangeExcludesItsTop) {
    Random random(5);
    std::set<int> seen;
    // The fixed seed makes the 200 draws the same in each run.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}
