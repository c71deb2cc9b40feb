/*
 * Plays the same stretch at 30, 60 and 120 frames a second and measures how far the ball and the
 * camera move in each frame while a pointer press slows the game and its release speeds it up
 * again. Both phases run in one level, so the release starts from the slow speed that the press
 * settled at.
 */
#include "battle/camera/GameCamera.h"
#include "engine/time/Time.h"
#include "support/LevelTest.h"

using namespace engine;

namespace {

class SmoothMotionTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    // The speeds that each frame of a stretch of play shows, in units a real second.
    struct Speeds {
        std::vector<float> ball;
        std::vector<float> camera;
    };

    Speeds Watch(float seconds) {
        const auto cameraAt = [] { return GameCamera::Inst()->Owner().Position2D(); };
        Speeds speeds;
        for (int frame = 0; frame < RoundToInt(seconds * GetParam()); ++frame) {
            const Vec2 ball = PlayerPosition();
            const Vec2 camera = cameraAt();
            RunFrames(1);
            // A frame lasts 1 / GetParam() seconds, so a step of 0.15 units at 60 frames a second
            // counts as 9 units a second.
            speeds.ball.push_back(Distance(ball, PlayerPosition()) * GetParam());
            speeds.camera.push_back(Distance(camera, cameraAt()) * GetParam());
        }
        return speeds;
    }
};

TEST_P(SmoothMotionTest, BallAndCameraGlideInAndOutOfBulletTime) {
    StartLevel("", {.framesPerSecond = static_cast<double>(GetParam())});
    Steer({0.0f, 1.0f});
    Watch(1.5f);

    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld ? "held" : "let go");
        platform->Send(PointerEvent{isHeld ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0, {270.0f, 300.0f}});
        const float goal = isHeld ? 0.9f : 9.0f;
        // On its way to the new speed the ball neither stumbles nor overshoots.
        const std::vector<float> change = Watch(0.2f).ball;
        for (std::size_t frame = 1; frame < change.size(); ++frame)
            EXPECT_LE(std::abs(change[frame] - goal), std::abs(change[frame - 1] - goal) + 0.01f);

        // These frames begin 0.2 seconds after the pointer event, so the change must be over by
        // then at each frame rate.
        const Speeds steady = Watch(1.0f);
        for (const float speed : steady.ball) EXPECT_NEAR(speed, goal, 0.01f * goal);
        for (const float speed : steady.camera) EXPECT_NEAR(speed, goal, 0.04f * goal);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SmoothMotionTest, testing::Values(30, 60, 120));

}  // namespace
