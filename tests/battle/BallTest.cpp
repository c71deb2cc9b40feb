#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;

namespace {

class BallTest : public LevelTest {
protected:
    static float Speed() { return Length(Ball().GetComponent<Rigidbody>()->Velocity()); }
};

TEST_F(BallTest, SteersOnlyBeyondTheDeadZoneAndSlowsTimeWhileAiming) {
    StartLevel(Room());
    Aim({0.30f, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    LetGo();
    EXPECT_FALSE(Ball().isMoving());

    Steer({0.31f, 0});
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_NEAR(Distance(Ball().Velocity(), Vec2(Ball().Info().MoveSpeed(), 0)), 0, 1e-4f);
}

TEST_F(BallTest, GoesWhereThePreviewShowsAndKeepsItsSpeed) {
    StartLevel(Room(6, 30));
    Aim(Normalized(Vec2(1, 1)));
    const std::vector<Vec3> bounce = Scene::Find("Preview/Bounce")->GetComponent<LineRenderer>()->Points();
    ASSERT_EQ(bounce.size(), 2u);
    LetGo();
    ASSERT_TRUE(RunUntil([&] { return PlayerPosition().y >= bounce[1].y; }));
    EXPECT_LT(Distance(PlayerPosition(), ToVec2(bounce[1])), 0.3f);

    RunFor(20);
    EXPECT_GT(Raised(EventNames::Player::HitCollisionWall).size(), 20u);
    EXPECT_NEAR(Speed(), Ball().Info().MoveSpeed(), 1e-3f);
}

}  // namespace
