// Paths, and the things that move and turn by themselves.
#include <gmock/gmock.h>

#include "engine/content/Node.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "level/paths/PathController.h"
#include "level/paths/PathRunnerEx.h"
#include "level/rotators/RunnerHub.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The tolerance is a distance, not a limit for x and y apart, and z is dropped, so depth goes
// unchecked.
MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

class MoversTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        OpenScene("Dev/Empty");
    }

    // An object with that component, on a path from the origin 4 to the right and then 2 up.
    Ref<Object> OnPath(const std::string& runner) {
        return Spawn("{PathController: {_points: [[0, 0], [4, 0], [4, 2]]}, children: [{" + runner + "}]}")->Child(0);
    }
};

TEST_F(MoversTest, APathAnswersByShareOfItsLength) {
    // A closed 3-4-5 triangle, 12 round. Half of that is 6: 3 to the right and 3 up, which from
    // the spawn point (10, 0) is (13, 3). The share 0.99 lies on the closing edge, from point 2
    // back to point 0.
    const Ref<Object> object =
        Spawn("{at: [10, 0], PathController: {_points: [[0, 0], [3, 0], [3, 4]], _isLocal: true, _isClose: true}}");
    PathController& path = *object->GetComponent<PathController>();
    EXPECT_EQ(path.pathLength(), 12.0f);
    object->SetPosition(Vec3(0.0f));  // too late to move it
    EXPECT_THAT(path.GetWorldPointFromProcess(0.5f), IsNear(13, 3, 1e-4));
    EXPECT_THAT(path.GetWorldPointFromProcess(-1.0f), IsNear(10, 0, 1e-4));
    EXPECT_THAT(path.GetPointIndex(0.99f), ElementsAre(2, 0));
    EXPECT_THAT(path.GetNextPointIndex(0.1f, false, true), ElementsAre(2, 0));

    PathController& open = *OnPath("name: A")->Parent()->GetComponent<PathController>();
    // A share of 1 is the start again, even on an open path. Directions turn round at the ends
    // instead: at 0.9 the walker is on the last edge, and what follows is the way back down it.
    EXPECT_THAT(open.GetWorldPointFromProcess(1.0f), IsNear(0, 0, 1e-4));
    EXPECT_THAT(open.GetNextDirection(0.9f, true, false), IsNear(0, -1, 1e-4));
    EXPECT_THAT(open.GetNextDirection(0.1f, false, false), IsNear(1, 0, 1e-4));
}

TEST_F(MoversTest, RunnersAreInTheSamePlaceAtAnyFrameRate) {
    struct Case {
        const char* runner;
        Vec2 after4Seconds;
    };
    // Worked out on the path's length of 6: a speed of 2.25 gives 9 in 4 seconds, to the end and 3
    // back, so (3, 0). A loop of 3 seconds is a third into its second round, so 2 along. The last
    // runner needs 2.5 seconds for its first 4, pauses for 1 and has 0.5 left, about 0.8 up.
    const Case cases[] = {
        {"PathRunnerEx: {_path: .., _calcMode: Speed, _value: 2.25}", {3, 0}},
        {"PathRunnerEx: {_path: .., _moveMode: Loop, _value: 3}", {2, 0}},
        {"TimePathRunnerEx: {_path: .., _value: 2}", {4, 1.94f}},
        {"PathRunner: {_pathController: .., _duration: 3, _isClosed: false}", {2, 0}},
        {"PathRunnerDirect: {_pathController: .., moveSpeed: 2, pathStartId: 1}", {4, 0.15f}},
        {"PathRunnerDirectFixed: {_paths: .., _speed: 3.5}", {2, 0}},
        {"PathRunnerDirectTimer: {_pathController: .., timer: 10.47}", {4, 0}},
        {"PathRunnerRound: {_pathController: .., isClosed: false, pathStartId: 1, isMoveUseTime: true, "
         "moveSpeedOrTime: 3}",
         {4, 0.65f}},
        {"PathRunnerRound: {_pathController: .., isClosed: false, pathStartId: 1, moveSpeedOrTime: 1.6, "
         "isRotatePointPause: true, rotatePointPauseTime: 1}",
         {4, 0.75f}},
    };
    for (const double framesPerSecond : {30.0, 120.0}) {
        platform->SetFramesPerSecond(framesPerSecond);
        std::vector<Ref<Object>> runners;
        for (const Case& test : cases) runners.push_back(OnPath(test.runner));
        RunFor(4.0);
        for (std::size_t i = 0; const Case& test : cases) {
            EXPECT_THAT(runners[i++]->Position(), IsNear(test.after4Seconds.x, test.after4Seconds.y, 0.15))
                << test.runner << " at " << framesPerSecond;
        }
    }
}

TEST_F(MoversTest, ARunnerThatLandsExactlyOnTheEndIsShownThere) {
    // A sixteenth of a second is exact in binary. 24 / 16 is 1.5, a quarter of the path, so the
    // share goes from 0.75 to exactly 1, where the path's own lookup would give the start.
    platform->SetFramesPerSecond(16.0);
    const Ref<Object> runner = OnPath("PathRunnerEx: {_path: .., _calcMode: Speed, _value: 24, _process: 0.75}");
    RunFrames();
    ASSERT_EQ(runner->GetComponent<PathRunnerEx>()->process(), 1.0f);
    EXPECT_THAT(runner->Position(), IsNear(4, 2, 1e-3));
    RunFrames(2);
    EXPECT_EQ(runner->GetComponent<PathRunnerEx>()->speed(), -24.0f);
}

TEST_F(MoversTest, ACrawlerKeepsItsFaceOutwards) {
    const Ref<Object> body = Spawn("use: Mechanism/Crawler")->Find("Body");
    RunFor(1.8);  // half a side, a turn, and half the next side
    EXPECT_THAT(body->Position(), IsNear(1.5, -1.5, 0.2));
    EXPECT_THAT(body->Up(), IsNear(1, 0, 1e-3));
    RunFor(1.85);
    EXPECT_THAT(body->Up(), IsNear(0, -1, 1e-3));
}

TEST_F(MoversTest, WhenOneReachesTheEndOfATrackTheOthersTurnRoundOnIt) {
    const Ref<Object> track = Spawn(R"(
MotionPath:
  pathPoint: [A, B, C, D]
  moveSpeed: 2
  moveObject:
    - {obj: Mechanism/Saw, startPosition: A, pathStartId: 1}
    - {obj: Mechanism/Saw, startPosition: Near, pathStartId: 3}
    - {startPosition: B}
children: [{name: A}, {name: B, at: [4, 0]}, {name: C, at: [4, 4]}, {name: D, at: [0, 4]}, {name: Near, at: [2, 4]}])");
    // The second saw reaches D after 1 second. The first, 2 along by then, must turn as well and
    // be about 1 from A half a second later. The entry without obj adds no child: five markers and
    // two saws make 7.
    RunFor(1.5);
    EXPECT_THAT(track->Child(5)->Position(), IsNear(1.1, 0, 0.15));
    EXPECT_THAT(track->Child(6)->Position(), IsNear(0.9, 4, 0.15));
    EXPECT_EQ(track->ChildCount(), 7);
}

TEST_F(MoversTest, OnAReversedTrackACargoHeadsForTheOtherEndOfItsSegment) {
    const Ref<Object> track = Spawn(R"(
MotionPath:
  pathPoint: [A, B, C, D]
  moveSpeed: 2
  looper: true
  counterClock: true
  moveObject: [{obj: Mechanism/Saw, startPosition: Start, pathStartId: 1}]
children: [{name: A}, {name: B, at: [4, 0]}, {name: C, at: [4, 4]}, {name: D, at: [0, 4]}, {name: Start, at: [2, 0]}])");
    // pathStartId names B, but the reversed saw goes to A, 2 away, and with the 1 that is left on
    // towards D.
    RunFor(1.5);
    EXPECT_THAT(track->Child(5)->Position(), IsNear(0, 0.95, 0.15));
}

TEST_F(MoversTest, AModelGlidesBetweenPhysicsSteps) {
    platform->SetFramesPerSecond(120.0);
    const Ref<Object> model =
        OnPath("PathRunnerDirectFixed: {_paths: .., _speed: 3}, children: [{StepSmoothing: {}}]")->Child(0);
    // The runner moves in physics steps; its child has to turn these into an even 0.025 a frame.
    // All 20 frames cover about 0.5, well within the first edge, so x alone tells.
    RunFrames(10);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = model->Position().x;
        RunFrames();
        EXPECT_NEAR(model->Position().x - before, 3.0f / 120.0f, 1e-3f);
    }
}

TEST_F(MoversTest, RotatorsKeepTheirAngles) {
    const Ref<Object> ring = Spawn("RotateProp: {prop: Mechanism/Saw, number: 7, speed: 0}");
    const Ref<Object> orbit = Spawn("{use: Mechanism/SawOrbit, with: {radius: 2, speed: 1.5708}}");
    const Ref<Object> wheel = Spawn(
        "{Rigidbody: {angularVelocity: -80}, LimitRigibody2DAngularSpeed: {changeSpeed: 20}, CircleCollider: {}}");
    const Ref<Object> stepper =
        Spawn("{turn: 45, StepRotate: {counterClock: true, rangeRotate: true, rotateRange: [30, 120]}}");
    RunFor(1.0);
    // The spacing is in whole degrees: 360 / 7 gives 51, the seventh saw is at 306, and 54 are
    // left to the full circle.
    EXPECT_NEAR(SignedAngle(ring->Child(6)->Position2D(), {0, 1}), -54.0f, 0.01f);
    EXPECT_THAT(orbit->Find("Saw")->Position(), IsNear(2, 0, 0.1));
    EXPECT_NEAR(wheel->GetComponent<Rigidbody>()->AngularVelocity(), -30.0f, 1.0f);

    RunFor(1.3);
    // Steps of 45 turn round only after they have passed a limit: at 135, beyond 120, then at 0,
    // below 30. DeltaAngle makes 0 and 360 the same.
    for (const float angle : {90.0f, 135.0f, 90.0f, 45.0f, 0.0f, 45.0f}) {
        EXPECT_NEAR(DeltaAngle(stepper->Euler().z, angle), 0.0f, 0.01f) << angle;
        RunFor(1.77);
    }
}

TEST_F(MoversTest, ARollingModelTurnsItsTopTheWayItGoes) {
    const Ref<Object> model =
        Spawn("{Rigidbody: {}, CircleCollider: {}, children: [{Rotate: {rb2D: .., rpm: 0.125}}]}")->Child(0);
    model->Parent()->GetComponent<Rigidbody>()->SetVelocity({2.0f, 0.0f});
    RunFor(1.0);
    // 2 units at 0.125 turns a unit make a quarter turn, which brings the side facing the viewer
    // round to the right.
    EXPECT_THAT(model->Rotation() * -kForward, IsNear(1, 0, 0.05));
}

TEST_F(MoversTest, AKnockStraightAtTheAxleTurnsNothing) {
    const Ref<Object> hub = Spawn("RunnerHub: {_centerRoot: ., _mode: Normal, _angleSpeedImpact: 5}");
    hub->GetComponent<RunnerHub>()->Hit({.point = {1, 0}, .normal = {-1, 0}, .relativeVelocity = {-9, 0}});
    RunFrames(2);
    EXPECT_EQ(hub->Rotation(), kNoRotation);
}

TEST_F(MoversTest, ContentThatCannotWorkIsRefusedWithItsLine) {
    for (const char* broken :
         {"PathController: {_points: [[1, 1]]}", "PathController: {_points: [[1, 1], [1, 1]]}", "MotionPath: {}",
          "MotionPathMulti: {pathPoint: [., .], movableObjectMulti: [{obj: Mechanism/Saw}]}",
          "{PathController: {_points: [[0, 0], [1, 1]]}, PathRunnerEx: {_path: ., _value: 0}}",
          "{PathController: {_points: [[0, 0], [1, 1]]}, PathRunnerDirectFixed: {_paths: ., _startIndex: 2}}",
          "hammer: {animCur: [[0, 0], [1, -1]]}", "StepRotate: {rotateSpeed: 0}"}) {
        EXPECT_THAT([&] { Spawn(broken); }, ThrowsMessage<ContentError>(HasSubstr(".yaml:1: "))) << broken;
    }
}

TEST_F(MoversTest, ARunnerWithoutAPathComplainsOnceAndStandsStill) {
    for (const std::string runner : {"PathRunner", "PathRunnerDirect", "PathRunnerDirectTimer", "PathRunnerRound"}) {
        Spawn(runner + ": {}");
        RunFrames(5);
        // Logged errors fail a test, so the expected one is taken out here; it says that no path
        // controller is set.
        EXPECT_TRUE(TakeError("没有设置路径控制器。")) << runner;
    }
}

}  // namespace
