/*
 * Tests the physics through whole objects: each test spawns things from text, runs frames and
 * compares positions, velocities and the contacts heard. A Thing bundles an object with its body,
 * collider and a Listener that writes contacts down until Take empties the list. The clock runs at
 * 60 frames a second against a default step of 0.02 seconds, so frames and steps do not line up,
 * and tests choose between RunFrames, RunFor and RunSteps accordingly.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Gizmos.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {})", expected.x, expected.y)) {
    *result_listener << fmt::format("({}, {})", arg.x, arg.y);
    // A position that is not a number fails here, because every comparison with it is false.
    return Distance(arg, expected) <= tolerance;
}

// Writes down its contacts: "+Name" for an enter and "-Name" for an exit, in brackets for a trigger contact.
class Listener : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    std::vector<Collision> collisions;
    int stays = 0;
    // Runs last in both enter callbacks, so the contact is already on record if the test's handler
    // throws or destroys the other object.
    std::function<void(Object& other)> onEnter = [](Object&) {};

private:
    void OnCollisionEnter(const Collision& collision) override {
        _heard.push_back("+" + collision.object->Name());
        collisions.push_back(collision);
        onEnter(*collision.object);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { _heard.push_back("-" + collision.object->Name()); }
    void OnTriggerEnter(Collider& other) override {
        _heard.push_back("[+" + other.Owner().Name() + "]");
        onEnter(other.Owner());
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _heard.push_back("[-" + other.Owner().Name() + "]"); }

    std::vector<std::string> _heard;
};

// A U that opens upwards, wound clockwise.
constexpr const char* kCup = "[[-2, -2], [-2, 2], [-1, 2], [-1, -1], [1, -1], [1, 2], [2, 2], [2, -2]]";

// Writes to the body from its own OnCreate. Callbacks come in the order of the text, so a Launcher
// listed before the Rigidbody does this before the body has had its create.
class Launcher : public Component {
    void OnCreate() override {
        GetComponent<Rigidbody>()->SetPosition({1, 2});
        GetComponent<Rigidbody>()->SetVelocity({5, 0});
    }
};

// A thing in the test's world, with a listener on it.
struct Thing {
    // The arrow reaches the object and the dot reaches the parts: ball->Position() but
    // ball.body->Velocity().
    Object* operator->() const { return &*object; }

    // Must stay the first member, since the initializers below run in order of declaration and
    // read it. Building a Thing thus also adds a Listener to the object.
    Ref<Object> object;
    Ref<Listener> listener = object->AddComponent<Listener>();
    Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
    // Searches the children too, so a body whose only collider sits on a child still finds it. A
    // thing without a Rigidbody has an empty body handle.
    Ref<Collider> collider = object->GetComponentInChildren<Collider>();
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { registry.Add<Launcher>(); }

    Thing Make(const std::string& keys) { return {Spawn("{" + keys + "}")}; }

    // A ball with a radius of 0.5 and full bounciness, so that it should leave a fixed wall as
    // fast as it came. Several tests rely on this to compare speeds.
    Thing Ball(Vec2 position = {0, 0}, Vec2 velocity = {0, 0}) {
        const Thing ball =
            Make("name: Ball, layer: Player, Rigidbody: {isFast: true}, CircleCollider: {bounciness: 1}");
        ball->SetPosition2D(position);
        ball.body->SetVelocity(velocity);
        return ball;
    }

    // The step shrinks along with time, so a slowed game makes as many steps per frame as before,
    // each covering less ground. A scale of 0 gives a step of 0.
    static void SetTimeScale(float scale) {
        Time::SetScale(scale);
        Time::SetStep(Time::kDefaultStep * scale);
    }

    // Five steps of 0.02 seconds take six frames of 1/60, so one frame is added for every five
    // steps or part of five: 5 steps become 6 frames and 1 step becomes 2.
    void RunSteps(int count = 1) { RunFrames(count + (count + 4) / 5); }

    struct Flight {
        Vec2 position;
        Vec2 velocity;
        std::size_t bounces;
    };

    // A room with sharp, blunt and jutting corners.
    Flight FlyInConcaveRoom(float timeScale, int frames) {
        const std::vector<Vec2> outline{{-6, -8}, {0, -5}, {6, -8}, {6, 0}, {2, 1}, {9, 9}, {0, 4}, {-6, 8}, {-3, 0}};
        // Adds up the angles under which the point sees each edge. The outline runs
        // counterclockwise, so they come to 360 degrees inside and 0 outside, even in a concave
        // room, and 180 separates the two.
        const auto isInside = [&outline](Vec2 point) {
            float turned = 0.0f;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                turned += SignedAngle(outline[i] - point, outline[(i + 1) % outline.size()] - point);
            }
            return turned > 180.0f;
        };

        // A new engine for each flight gives two flights with the same arguments the same starting
        // state, which the comparison bit for bit needs.
        StopEngine();
        StartEngine();
        SetTimeScale(timeScale);
        Make("layer: Wall, EdgeCollider: {isClosed: true}")->GetComponent<EdgeCollider>()->SetPoints(outline);
        const Thing ball = Ball({0, 0}, Rotated({25, 0}, 37));
        // Checks every tenth frame and stops at the first failure, so a lost ball does not repeat
        // its message for the rest of the flight.
        for (int frame = 0; frame < frames && !HasFailure(); frame += 10) {
            RunFrames(10);
            EXPECT_TRUE(isInside(ball->Position2D())) << "frame " << frame;
            EXPECT_NEAR(Length(ball.body->Velocity()), 25.0f, 0.01f) << "frame " << frame;
        }
        return {ball->Position2D(), ball.body->Velocity(), ball.listener->collisions.size()};
    }
};

TEST_F(PhysicsTest, BallStaysInAConcaveRoomAtFullSpeedAndRunsRepeatBitForBit) {
    constexpr int kTenMinutes = 10 * 60 * 60;
    for (const float timeScale : {1.0f, 0.01f}) {
        SCOPED_TRACE(timeScale);
        const Flight first = FlyInConcaveRoom(timeScale, kTenMinutes);
        const Flight second = FlyInConcaveRoom(timeScale, kTenMinutes);
        // Slowed time covers less ground: at a scale of 0.01 more than 10 bounces are enough.
        EXPECT_GT(first.bounces, 1000 * timeScale);
        // Exact equality on purpose; a tolerance would hide a result that differs from run to run.
        EXPECT_TRUE(first.position == second.position && first.velocity == second.velocity);
    }
}

TEST_F(PhysicsTest, BallIsMirroredAtTheSeamOfTwoBoxes) {
    // The boxes meet at x = 0 with their tops at y = -0.5, so a ball with a radius of 0.5 touches
    // them when its centre is at y = 0. An inner edge at the seam must not deflect it.
    Make("layer: Wall, at: [-20, -1], BoxCollider: {size: [40, 1]}");
    Make("layer: Wall, at: [20, -1], BoxCollider: {size: [40, 1]}");
    for (const float timeScale : {1.0f, 0.05f}) {
        SetTimeScale(timeScale);
        for (const float degrees : {-3.0f, -10.0f, -45.0f, -90.0f, -160.0f}) {
            for (float miss = -0.15f; miss < 0.15f; miss += 0.02f) {
                const Vec2 velocity = Rotated({25, 0}, degrees);
                // Starts 0.03 seconds of flight before the point of impact, whatever the angle.
                // The run of 0.08 seconds then leaves 0.05 for the way back.
                const Thing ball = Ball(Vec2(miss, 0) - velocity * 0.03f, velocity);
                // RunFor counts real time, so dividing by the scale gives the same 0.08 seconds of
                // game time.
                RunFor(0.08 / timeScale);
                ASSERT_THAT(ball.body->Velocity(), IsNear(Vec2(velocity.x, -velocity.y), 0.01f))
                    << degrees << " degrees, " << miss << " off the seam, at scale " << timeScale;
                ball->DestroyNow();
            }
        }
    }
}

TEST_F(PhysicsTest, BallNeverSlipsThroughTheJointOfTwoLines) {
    // A shallow dent, in which the ball reaches both lines at almost the same moment.
    Make("layer: Wall, EdgeCollider: {points: [[-0.1, -4], [0, 0], [-0.1, 4]]}");
    const Thing ball = Ball();
    for (float degrees = -30; degrees < 30; degrees += 3) {
        for (float miss = -0.02f; miss < 0.02f; miss += 0.001f) {
            const Vec2 velocity = Rotated({50, 0}, degrees);
            // At x = -0.5 the ball touches the joint. Going back 0.025 seconds puts the impact
            // between the first and second step, and four steps leave time to fall through if the
            // joint leaks.
            ball.body->SetPosition(Vec2(-0.5f, miss) - velocity * 0.025f);
            ball.body->SetVelocity(velocity);
            RunSteps(4);
            ASSERT_LT(ball->Position().x, 0.0f) << degrees << " degrees, " << miss << " off the joint";
        }
    }
}

TEST_F(PhysicsTest, BallLeavesAWedgeAtFullSpeedWhileTheStepKeepsChanging) {
    Make("layer: Wall, EdgeCollider: {points: [[0, 2], [10, 0], [0, -2]]}");
    for (const float degrees : {0.0f, 0.3f, 4.0f}) {
        const Thing ball = Ball({0, 0}, Rotated({25, 0}, degrees));
        for (int frame = 0; frame < 400; ++frame) {
            // Each scale holds for two frames, and the five of them repeat every ten frames. The
            // ball therefore meets the narrowing wedge with steps of full, tiny and zero length in
            // turn.
            SetTimeScale(std::array{1.0f, 0.001f, 0.001f, 0.0f, 0.3f}[frame / 2 % 5]);
            RunFrames();
        }
        // The opening is at x = 0, so a negative position means that the ball has found its way
        // out again.
        EXPECT_LT(ball->Position().x, 0.0f);
        EXPECT_NEAR(Length(ball.body->Velocity()), 25.0f, 0.01f);
        ball->DestroyNow();
    }
}

TEST_F(PhysicsTest, CollisionReachesBothSidesAndTheBodyOfAChildCollider) {
    const Thing hub = Make(
        "layer: Wall, at: [3, 2], turn: 90, scale: 2, Rigidbody: {type: Kinematic},"
        "children: [{name: Blade, at: [-1, 0], BoxCollider: {}}]");
    // The blade sits at (-1, 0) in the hub, which scale and turn make (0, -2), so its centre is at
    // (3, 0). Scaled to a width of 2, its near face is at x = 2, where the contact point is
    // expected.
    const Thing blade{hub->Find("Blade")};
    const Thing ball = Ball({0, 0}, {10, 0});
    RunFor(0.5);

    EXPECT_THAT(ball.listener->Take(), ElementsAre("+Blade", "-Blade"));
    EXPECT_THAT(blade.listener->Take(), ElementsAre("+Ball", "-Ball"));
    // The hub has the body and the blade the collider; a contact is reported to both objects.
    EXPECT_THAT(hub.listener->Take(), ElementsAre("+Ball", "-Ball"));

    const Collision felt = ball.listener->collisions.at(0);
    EXPECT_THAT(felt.point, IsNear(Vec2(2, 0), 0.02f));
    EXPECT_THAT(felt.normal, IsNear(Vec2(-1, 0), 1e-4f));
    // With a mass of 1 the ball goes from 10 to -10, a change of 20.
    EXPECT_NEAR(felt.impulse, 20.0f, 0.01f);
    const Collision dealt = hub.listener->collisions.at(0);
    // The same contact seen from the other side: the normal is reversed, and ownCollider names the
    // child's collider, not one on the hub itself.
    EXPECT_THAT(dealt.normal, IsNear(Vec2(1, 0), 1e-4f));
    EXPECT_THAT(dealt.relativeVelocity, IsNear(Vec2(10, 0), 1e-4f));
    EXPECT_TRUE(dealt.ownCollider == blade.collider);
}

TEST_F(PhysicsTest, TriggerContactsNeedABodyOfAnyKindOnOneSide) {
    const std::string kinematic = "Rigidbody: {type: Kinematic},";
    const struct {
        std::string mover, target;
        bool isHeard;
    } cases[] = {
        {kinematic + "CircleCollider: {isTrigger: true}", "EdgeCollider: {points: [[0, -1], [0, 1]]}", true},
        {kinematic + "CircleCollider: {}", kinematic + "BoxCollider: {isTrigger: true}", true},
        {kinematic + "BoxCollider: {isTrigger: true}", "BoxCollider: {isTrigger: true}", true},
        {"Rigidbody: {}, CircleCollider: {}", "BoxCollider: {isTrigger: true}", true},
        {"Rigidbody: {}, CircleCollider: {}", "layer: Pickup, BoxCollider: {isTrigger: true}", false},
        {"CircleCollider: {}", "BoxCollider: {isTrigger: true}", false},
    };
    for (const auto& [moverKeys, targetKeys, isHeard] : cases) {
        SCOPED_TRACE(moverKeys + " against " + targetKeys);
        const Thing mover = Make("name: A, at: [-3, 0], " + moverKeys);
        const Thing target = Make("name: B, " + targetKeys);
        for (int frame = 0; frame < 30; ++frame) {
            // Thirty moves of 0.2 carry the mover from x = -3 to 3, right across the target at the
            // origin, so that it enters, stays and leaves.
            mover->Translate({0.2f, 0, 0});
            RunFrames();
        }
        using Heard = std::vector<std::string>;
        EXPECT_EQ(mover.listener->Take(), (isHeard ? Heard{"[+B]", "[-B]"} : Heard{}));
        EXPECT_EQ(target.listener->Take(), (isHeard ? Heard{"[+A]", "[-A]"} : Heard{}));
        // Staying must be heard as well, but how often depends on the steps, so only its presence
        // is checked.
        EXPECT_EQ(target.listener->stays > 0, isHeard);
        mover->DestroyNow();
        target->DestroyNow();
    }
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhatASolidStops) {
    const struct {
        std::string mover, wall;
        bool isStopped;
    } cases[] = {
        {"Player", "Enemy", true},         {"PlayerAcross", "Enemy", false}, {"PlayerAcross", "BrickWall", false},
        {"PlayerAcross", "Wall", true},    {"EnemyBullet", "Trail", true},   {"Bomb", "Trail", false},
        {"PlayerBullet", "Player", false}, {"Enemy", "Enemy", true},
    };
    for (const auto& [moverLayer, wallLayer, isStopped] : cases) {
        SCOPED_TRACE(moverLayer + " against " + wallLayer);
        const Thing wall = Make("name: W, at: [3, 0], layer: " + wallLayer + ", BoxCollider: {size: [1, 10]}");
        const Thing mover =
            Make("name: M, layer: " + moverLayer + ", Rigidbody: {isFast: true}, CircleCollider: {bounciness: 1}");
        mover.body->SetVelocity({10, 0});
        RunFor(1.0);
        using Heard = std::vector<std::string>;
        EXPECT_EQ(mover.listener->Take(), (isStopped ? Heard{"+W", "-W"} : Heard{}));
        // The ball reaches the wall after 0.2 seconds at x = 2. A bounce brings it to about -6 by
        // the end of the second and a free pass to about 10, so the sign tells them apart.
        EXPECT_EQ(mover->Position().x < 0.0f, isStopped);
        mover->DestroyNow();
        wall->DestroyNow();
    }
}

TEST_F(PhysicsTest, AColliderMayTouchLayersBeyondWhatItsLayerTouches) {
    // The last brace is left open in both texts, so that a case can add keys to the collider
    // before closing it.
    const std::string wall = "name: W, at: [3, 0], layer: StickWall, BoxCollider: {size: [1, 10]";
    const std::string zone = "name: W, at: [3, 0], BoxCollider: {size: [1, 10], isTrigger: true";
    const struct {
        std::string mover, target;
        std::vector<std::string> heard;
    } cases[] = {
        {"", wall + "}", {}},
        {"", wall + ", alsoTouches: PlayerFalling}", {"+W", "-W"}},
        {", alsoTouches: [StickWall]", wall + "}", {"+W", "-W"}},
        {"", zone + "}", {}},
        {"", zone + ", alsoTouches: [Player, PlayerFalling]}", {"[+W]", "[-W]"}},
        {", alsoTouches: default", zone + "}", {"[+W]", "[-W]"}},
    };
    for (const auto& [moverKeys, targetKeys, heard] : cases) {
        SCOPED_TRACE(moverKeys + " against " + targetKeys);
        const Thing target = Make(targetKeys);
        const Thing mover = Make(
            "name: M, layer: PlayerFalling, Rigidbody: {isFast: true}, "
            "CircleCollider: {bounciness: 1" +
            moverKeys + "}");
        mover.body->SetVelocity({10, 0});
        RunFor(1.0);
        EXPECT_EQ(mover.listener->Take(), heard);
        // Only the number is compared, as the target hears the mover's name instead of its own.
        EXPECT_EQ(target.listener->Take().size(), heard.size());
        mover->DestroyNow();
        target->DestroyNow();
    }
}

TEST_F(PhysicsTest, ChangesTakeEffectOnBodiesAtRest) {
    const Thing ball = Ball();
    const Thing enemy = Make("name: E, layer: Enemy, at: [1.5, 0], CircleCollider: {isTrigger: true}");
    // Two steps are enough for a change to be noticed and reported; taking the list leaves it
    // empty for the next change.
    const auto heard = [&] {
        RunSteps(2);
        return ball.listener->Take();
    };
    // Two radii of 0.5 at a distance of 1.5 leave a gap of 0.5.
    EXPECT_THAT(heard(), IsEmpty());

    // The gap closes by a hair: 1.5 - 1.002 = 0.498, just under the ball's radius. Nothing moves,
    // so the change itself must bring the contact about.
    enemy.collider.As<CircleCollider>()->SetRadius(1.002f);
    EXPECT_THAT(heard(), ElementsAre("[+E]"));
    ball->SetLayer(Layers::Index("PlayerAcross"));
    EXPECT_THAT(heard(), ElementsAre("[-E]"));
    ball->SetLayer(Layers::Index("Player"));
    EXPECT_THAT(heard(), ElementsAre("[+E]"));
    enemy->SetLayer(Layers::Index("Trap"));
    EXPECT_THAT(heard(), IsEmpty()) << "a contact that goes on is not entered again";

    enemy.collider->SetEnabled(false);
    // Read without running a step: disabling a collider reports the exit at once.
    EXPECT_THAT(ball.listener->Take(), ElementsAre("[-E]"));
    enemy.collider->SetEnabled(true);
    EXPECT_THAT(heard(), ElementsAre("[+E]"));
    enemy.collider->SetTrigger(false);
    // Turning a trigger solid ends the one kind of contact and begins the other, in this order.
    EXPECT_THAT(heard(), ElementsAre("[-E]", "+E"));
    ball.body->SetType(BodyType::Kinematic);
    // The enemy has no body, and a kinematic ball has no solid contact with such a collider, so
    // the contact ends until the ball is dynamic again.
    EXPECT_THAT(heard(), ElementsAre("-E"));
    ball.body->SetType(BodyType::Dynamic);
    EXPECT_THAT(heard(), ElementsAre("+E"));
    enemy->Destroy();
    EXPECT_THAT(heard(), ElementsAre("-E"));
}

TEST_F(PhysicsTest, HandlersMayDestroyHideMakeAndUnloadAnything) {
    const Thing ball = Ball();
    const auto enemy = [this](const std::string& name, float x) {
        return Make(fmt::format("name: {}, at: [{}, 0], CircleCollider: {{isTrigger: true}}", name, x));
    };
    enemy("A", 0.6f);
    const Thing second = enemy("B", -0.6f);
    const Thing third = enemy("C", 0.1f);
    // C hides itself in its own handler, so the others hear it enter and then leave.
    third.listener->onEnter = [&](Object&) { third->SetActive(false); };
    const Ref<Listener> bystander = ball->AddComponent<Listener>();
    // Chosen by name: D is hidden as soon as it enters. A sets off the rest: two enemies
    // destroyed, a new one made in the same place, and a throw. The engine must finish handing out
    // the step's contacts all the same.
    ball.listener->onEnter = [&](Object& other) {
        if (other.Name() == "D") other.SetActive(false);
        if (other.Name() != "A") return;
        second->DestroyNow();
        other.DestroyNow();
        enemy("D", 0.0f);
        throw std::runtime_error("a handler's mistake");
    };
    RunSteps(3);
    // B is missing because it is destroyed before its contact is told. A has no exit, as it was
    // destroyed during its own enter. D, born in a handler, still gets a contact of its own.
    EXPECT_THAT(ball.listener->Take(), ElementsAre("[+A]", "[+C]", "[-C]", "[+D]", "[-D]"));
    // The bystander's turn comes after the ball's first listener, when A is already gone, so it
    // never hears of A.
    EXPECT_THAT(bystander->Take(), ElementsAre("[+C]", "[-C]", "[+D]", "[-D]"));
    EXPECT_TRUE(TakeError("a handler's mistake"));

    WriteContent("scenes/Empty.yaml", "[]");
    // Here a handler unloads the whole scene, including both sides of the contact being reported
    // and another one that may be waiting.
    enemy("E", 0.0f).listener->onEnter = [](Object&) { Scene::LoadNow("Empty"); };
    enemy("F", 0.0f);
    RunSteps(3);
    EXPECT_FALSE(ball.object);
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 10, LayerMask::All()));
}

TEST_F(PhysicsTest, MotionIsSmoothAndSurvivesWritesOfDepthRotationAndSmallMoves) {
    // Frames are now shorter than half a step, so many frames see no step at all and the position
    // shown must be filled in between steps.
    platform->SetFramesPerSecond(120);
    const Thing ball = Ball({0, 0}, {12, 0});
    RunFrames(10);
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 before = ball->Position2D();
        // For the first 30 frames only the depth is written, then small moves in y as well. None
        // of it may disturb the flight of 12 / 120 = 0.1 per frame along x.
        ball->Translate({0, frame < 30 ? 0.0f : 0.05f, 0.01f});
        ball->Rotate({0, 0, 1});
        RunFrames();
        ASSERT_THAT(ball->Position2D() - before, IsNear(Vec2(0.1f, frame < 30 ? 0.0f : 0.05f), 1e-3f)) << frame;
    }
    EXPECT_NEAR(ball->Position().z, 0.6f, 1e-4f);
    EXPECT_NEAR(ball->Euler().z, 60.0f, 0.01f);

    const Vec2 place = ball->Position2D() + Vec2(0.1f, 0);
    // A place set by hand must hold exactly; leftover smoothing from the earlier flight would drag
    // the ball away from it.
    ball->SetPosition2D(place);
    ball.body->SetVelocity({0, 0});
    RunFrames(10);
    EXPECT_TRUE(ball->Position2D() == place);
}

TEST_F(PhysicsTest, MotionSetBeforeTheBodyRunsHolds) {
    const Thing thing = Make("Launcher: {}, Rigidbody: {}");
    RunFor(1.0);
    // The launch from (1, 2) at 5 units a second gives (6, 2). The tolerance leaves room for the
    // way of a step or so, 0.1 each.
    EXPECT_THAT(thing->Position2D(), IsNear(Vec2(6, 2), 0.15f));

    thing->SetActive(false);
    // Moved while inactive. The second that passes must not carry it along, yet the velocity is
    // kept and takes it to (5, 0) once it is active again.
    thing->SetPosition2D({0, 0});
    RunFor(1.0);
    thing->SetActive(true);
    RunFor(1.0);
    EXPECT_THAT(thing->Position2D(), IsNear(Vec2(5, 0), 0.15f));
    EXPECT_THROW(thing.body->SetVelocity({std::nanf(""), 0}), std::invalid_argument);
}

TEST_F(PhysicsTest, WalkerKeepsItsPaceAndStopsAtWalls) {
    Make("layer: Wall, at: [6, 0], BoxCollider: {size: [1, 9]}");
    const Thing walker = Make("layer: Enemy, Rigidbody: {}, CircleCollider: {}");
    const auto walkForASecond = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            const float before = walker->Position().x;
            // The move is asked for once per frame but carried out in steps, and 60 frames share
            // 50 steps. Requests must add up without loss and without showing as jerks.
            walker.body->MoveBy({3.0f / 60, 0});
            RunFrames();
            // The first frames are exempt, while the movement gets going.
            const bool isUnderWay = frame > 10;
            EXPECT_FALSE(isUnderWay && walker->Position().x - before > 3.1f / 60) << "a jerk in frame " << frame;
        }
        // Lets the moves still waiting be carried out before the place is read.
        RunSteps(3);
        return walker->Position2D();
    };
    EXPECT_THAT(walkForASecond(), IsNear(Vec2(3, 0), 1e-3f));
    // The wall's near face is at x = 5.5, so a walker with a radius of 0.5 stops at 5 instead of
    // reaching 6.
    EXPECT_THAT(walkForASecond(), IsNear(Vec2(5, 0), 0.02f));
}

TEST_F(PhysicsTest, PinnedBodyTurnsOnTheSpot) {
    const Thing turnstile = Make("layer: Wall, Rigidbody: {isPinned: true}, BoxCollider: {size: [4, 0.2]}");
    // The ball strikes the bar from below, 1.5 to the right of its centre, which turns it
    // counterclockwise, so the angle and its speed are positive.
    Ball({1.5f, -2}, {0, 10});
    RunFor(0.3);
    EXPECT_GT(turnstile.body->AngularVelocity(), 50.0f);
    EXPECT_GT(turnstile->Euler().z, 10.0f);
    EXPECT_THAT(turnstile->Position2D(), IsNear(Vec2(0, 0), 1e-4f));
}

TEST_F(PhysicsTest, OneWayWallLetsTheBallOutButNotBack) {
    // Turned by -90 degrees the box stands upright, 1 wide and 4 high, and its up side faces
    // right. The way out is to the right and the wall is solid from there.
    const Thing gate = Make("name: Gate, layer: Wall, turn: -90, BoxCollider: {size: [4, 1]}, OneWayEffector: {}");
    const Thing ball = Ball({-2, 0}, {4, 0});
    RunFor(1.0);
    EXPECT_THAT(ball->Position2D(), IsNear(Vec2(2, 0), 0.1f));
    // Passing the open way is no contact at all, not even an enter and exit.
    EXPECT_THAT(ball.listener->Take(), IsEmpty());

    ball.body->SetVelocity({-4, 0});
    RunFor(1.0);
    EXPECT_THAT(ball.body->Velocity(), IsNear(Vec2(4, 0), 1e-3f));
    EXPECT_THAT(ball.listener->Take(), ElementsAre("+Gate", "-Gate"));
    EXPECT_TRUE(gate.collider->HasEffector());
}

TEST_F(PhysicsTest, AreaEffectorPushesByMass) {
    Make("BoxCollider: {size: 20, isTrigger: true}, AreaEffector: {force: 8, forceAngle: 90}");
    const Thing crate = Make("Rigidbody: {mass: 2}, BoxCollider: {}");
    RunFor(1.0);
    // A force of 8 on a mass of 2 accelerates by 4, which gives a speed of 4 after one second,
    // straight up for the angle of 90.
    EXPECT_THAT(crate.body->Velocity(), IsNear(Vec2(0, 4), 0.2f));
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnceEvenWhileTimeStandsStill) {
    // No step runs from here on, so each query must itself take in the changes made to objects
    // since the last one.
    SetTimeScale(0.0f);
    const auto reach = [] {
        // The direction is 2 long on purpose: distances are still expected in world units, not in
        // multiples of it.
        const std::optional<RayHit> hit = Physics::Raycast({0, 0}, {2, 0}, 50, LayerMask::All());
        return hit ? hit->distance : -1.0f;
    };
    const Thing arm = Make("children: [{name: Tip, at: [0, 4], BoxCollider: {}}]");
    EXPECT_EQ(reach(), -1.0f);
    arm->SetEuler({0, 0, -90});
    // Turned by -90 degrees the tip lies at (4, 0), and half its width brings the near face to
    // 3.5.
    EXPECT_NEAR(reach(), 3.5f, 1e-4f);
    arm->SetLocalScale({1, 2, 1});
    // Doubling the arm's length moves the tip to 8 and stretches its half width to 1: 8 - 1 = 7.
    EXPECT_NEAR(reach(), 7.0f, 1e-4f);
    arm->SetLocalScale({-1, -2, 1});
    // A negative scale flips the tip to x = -8, behind the ray.
    EXPECT_EQ(reach(), -1.0f);
    arm->SetPosition2D({20, 0});
    // From x = 20 the flipped tip reaches back to 12, and its near face is at 11.
    EXPECT_NEAR(reach(), 11.0f, 1e-4f);

    const Thing ball = Ball({5, 0});
    EXPECT_NEAR(reach(), 4.5f, 1e-4f);
    // The arm keeps its place in the world, so the ball's move by 9 upwards takes the tip to (12,
    // 9) and both leave the ray. As a child's collider, the tip now belongs to the ball's body.
    arm->SetParent(ball.object);
    ball->SetPosition2D({5, 9});
    EXPECT_EQ(reach(), -1.0f);
    EXPECT_TRUE(Physics::OverlapCircle({12, 9}, 0.1f, LayerMask::All())->Body() == ball.body);
    ball.body->RemoveNow();
    // The collider outlives the body and is still found, but answers with no body.
    EXPECT_FALSE(Physics::OverlapCircle({12, 9}, 0.1f, LayerMask::All())->Body());
    arm->SetLocalScale(Vec3(0.0f));
    // Scaled to nothing, the arm has no shape left to find, and the ball at (5, 9) is out of
    // reach.
    EXPECT_FALSE(Physics::OverlapCircle({20, 9}, 9, LayerMask::All()));
}

TEST_F(PhysicsTest, QueriesListEachColliderOnceNearestFirst) {
    const Thing cup = Make(std::string("layer: Wall, at: [6, 0], PolygonCollider: {points: ") + kCup + "}");
    const Thing zone = Make("layer: Trap, at: [2, 0], CircleCollider: {isTrigger: true}");
    const Thing rope = Make("layer: Wall, at: [10, 0], EdgeCollider: {points: [[0, -3], [0, 3]], radius: 0.2}");
    const LayerMask all = LayerMask::All();
    // Rounds to whole tenths, so that a list of distances can be compared exactly.
    const auto distances = [](const std::vector<RayHit>& hits) {
        std::vector<int> tenths;
        for (const RayHit& hit : hits) tenths.push_back(RoundToInt(hit.distance * 10));
        return tenths;
    };

    // The near sides are at 2 - 0.5, 6 - 2 and 10 - 0.2. The ray also crosses the cup's right
    // wall, but the cup is listed once, by its nearest hit.
    EXPECT_THAT(distances(Physics::RaycastAll({0, 0}, {1, 0}, Physics::kEndless, all)), ElementsAre(15, 40, 98));
    // The rope begins at 9.8, just past the ray's end, and the zone is a trigger.
    EXPECT_THAT(distances(Physics::RaycastAll({0, 0}, {1, 0}, 9.7f, all, Triggers::Ignore)), ElementsAre(40));
    // Comes down through the cup's opening to its inner floor at y = -1; a cup filled in to its
    // convex outline would be hit at 3.
    EXPECT_THAT(distances(Physics::RaycastAll({6, 5}, {0, -1}, 9, all)), ElementsAre(60));
    // The circle meets the round zone off centre: with 0.8 between their heights and radii adding
    // up to 1 they touch 0.6 before its centre, at 1.4. The others follow at 4 - 0.5 and 9.8 -
    // 0.5.
    EXPECT_THAT(distances(Physics::CircleCastAll({0, 0.8f}, 0.5f, {1, 0}, 20, all)), ElementsAre(14, 35, 93));

    // Passing 0.3 above the cup's corner, the circle touches it 0.4 before, so the normal points
    // from the corner to its centre: (-0.4, 0.3) / 0.5.
    const RayHit corner = Physics::CircleCast({0, 2.3f}, 0.5f, {1, 0}, 20, all).value();
    EXPECT_THAT(corner.point, IsNear(Vec2(4, 2), 1e-4f));
    EXPECT_THAT(corner.normal, IsNear(Vec2(-0.8f, 0.6f), 1e-4f));

    // The cup's inner walls are 1 away from here, so the hollow counts as empty.
    EXPECT_FALSE(Physics::OverlapCircle({6, 1}, 0.9f, all));
    // Nearest first by the distance to the shape, about 0.3, 1.5 and 7, which is the reverse of
    // their order from the left.
    EXPECT_THAT(Physics::OverlapCircleAll({9.5f, 0}, 8, all), ElementsAre(rope.collider, cup.collider, zone.collider));
    EXPECT_THAT(Physics::OverlapCircleAll({9.5f, 0}, 8, LayerMask::Named({"Trap"})), ElementsAre(zone.collider));
    EXPECT_THAT(Physics::OverlapCircleAll({9.5f, 0}, 8, all, Triggers::Ignore),
                ElementsAre(rope.collider, cup.collider));
    EXPECT_THAT(Physics::OverlapBoxAll({2, 0}, {2, 2}, 45, all, Triggers::Ignore), IsEmpty());
    EXPECT_FALSE(Physics::OverlapCircle({2, 0}, 0.5f, all, Triggers::Ignore));
    EXPECT_TRUE(Physics::OverlapCircle({2, 0}, 0.5f, all) == zone.collider);
    // Upright the box fits between the inner walls; turned by 90 degrees it is 3 wide and cuts
    // through both, yet the cup is listed once.
    EXPECT_THAT(Physics::OverlapBoxAll({6, 1}, {0.5f, 3}, 0, all), IsEmpty());
    EXPECT_THAT(Physics::OverlapBoxAll({6, 1}, {0.5f, 3}, 90, all), ElementsAre(cup.collider));
    EXPECT_FALSE(Gizmos::Collect().Segments().empty());
}

TEST_F(PhysicsTest, CastsHitWhatTheyStartInButNotTheSurfaceTheyLeave) {
    // Filled shapes hit at once; a room of lines and the notch of a cup are hollow.
    Make("at: [0, -50], CircleCollider: {radius: 1}");
    Make(std::string("at: [10, -50], PolygonCollider: {points: ") + kCup + "}");
    Make("at: [20, -50], EdgeCollider: {isClosed: true, points: [[-3, -3], [3, -3], [3, 3], [-3, 3]]}");
    const struct {
        Vec2 origin;
        float radius, distance;
    } starts[] = {{{0.5f, -49.5f}, 0, 0},  {{10, -51.5f}, 0, 0}, {{10, -49}, 0, 1},
                  {{10, -49}, 0.5f, 0.5f}, {{21, -50}, 0, 2},    {{21, -50}, 0.5f, 1.5f}};
    for (const auto& [origin, radius, distance] : starts) {
        const std::optional<RayHit> hit = Physics::CircleCast(origin, radius, {1, 0}, 5, LayerMask::All());
        ASSERT_TRUE(hit) << origin.x << ", " << origin.y << " with a radius of " << radius;
        EXPECT_NEAR(hit->distance, distance, 1e-4f) << origin.x << ", " << origin.y << " with a radius of " << radius;
    }

    const Vec2 center(40, 70);
    const Thing mirror = Make("at: [40, 70], turn: 33, BoxCollider: {size: [8, 1]}");
    EXPECT_EQ(Physics::Raycast(center, {1, 0}, 5, LayerMask::All()).value().distance, 0.0f);

    const Vec2 normal = ToVec2(mirror->Up());
    for (float degrees = -88; degrees < 89; degrees += 4) {
        const Vec2 direction = Rotated(-normal, degrees);
        // Aims at the middle of the mirror's upper face from 9 units away, at angles up to 88
        // degrees off the normal, where rounding matters most.
        const RayHit hit =
            Physics::Raycast(center + normal / 2.0f - direction * 9.0f, direction, 20, LayerMask::All()).value();
        const Vec2 onward = glm::reflect(direction, hit.normal);
        // The reflected ray starts a ten-thousandth off the face. It must not hit the mirror it
        // has just left, even when it leaves almost along the surface.
        EXPECT_FALSE(Physics::Raycast(hit.point + onward * 0.0001f, onward, 20, LayerMask::All())) << degrees;
    }

    // Half the box and the radius add up to 1, so at 0.995 the circle is sunk in by 0.005, as a
    // resting body may be.
    const Vec2 resting = center + normal * 0.995f;
    EXPECT_FALSE(Physics::CircleCast(resting, 0.5f, normal, 5, LayerMask::All()));
    // This direction leads into the face, so the same slight overlap now counts as a hit and
    // reports the face's own normal.
    EXPECT_THAT(Physics::CircleCast(resting, 0.5f, {1, -1}, 5, LayerMask::All()).value().normal, IsNear(normal, 1e-3f));
}

}  // namespace
