// What the engine's own frame costs: per object, per body, and in memory.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/Figure.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/SimulatedPlatform.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// The reporter keeps the fastest repetition, so more of them means less noise, not a different
// average.
constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.15;

// The bouncing world: balls on a grid in a square room, each off in its own direction.
constexpr int kBallCount = 1000;
constexpr int kBallsPerRow = 32;
constexpr float kBallRadius = 0.5f;
constexpr float kBallSpacing = 3.0f;
constexpr float kBallSpeed = 5.0f;
// One spacing is left free at each side: 3 * 33 = 99, while the last column stands at 3 * 32 = 96.
constexpr float kRoomSize = kBallSpacing * (kBallsPerRow + 1);
const std::vector<Vec2> kRoom{{0, 0}, {kRoomSize, 0}, {kRoomSize, kRoomSize}, {0, kRoomSize}};

// A tenth of a second, in which both are whole numbers.
constexpr int kFramesPerRound = 6;
// With no part of a step left over, each round asks for the same physics from the engine as from
// bare Box2D.
constexpr int kStepsPerRound = 5;
// Five simulated seconds. The count is fixed so that both worlds are timed over the same stretch
// of motion.
constexpr int kRounds = 50;

Vec2 BallPosition(int ball) {
    // The integer division gives the row. Ball 0 is at (3, 3), clear of the walls, and ball 33 is
    // in column 2 of row 2, at (6, 6).
    return Vec2(ball % kBallsPerRow + 1, ball / kBallsPerRow + 1) * kBallSpacing;
}

Vec2 BallVelocity(int ball) {
    constexpr float kGoldenAngle = 137.5f;
    // Multiples of the golden angle spread the directions evenly without a random generator, so
    // every run starts alike and all balls are equally fast.
    return Rotated({kBallSpeed, 0}, kGoldenAngle * static_cast<float>(ball));
}

// Does as little as a component can that has something to do.
class Ticker : public Component {
    void OnFrame() override { _age += Time::Delta(); }
    void OnCollisionEnter(const Collision&) override { _age = 0.0f; }

    float _age = 0.0f;
};

// Keeps a routine, a repeating call, a tween and a query going.
class Busybody : public Component {
    void OnStart() override {
        StartRoutine(Idle());
        CallRepeating(0.0f, 0.1f, {this, &Busybody::LookAround});
        // Loops forever so that the tween is still at work in the measured frames, however long
        // the settling takes.
        tween::Move(Owner(), tween::Axis::X, kRoomSize, 5.0f).SetLoops(Tween::kForever, Loop::Yoyo);
    }

    void LookAround() {
        // Nothing reads the result, so without DoNotOptimize the compiler might drop work that is
        // meant to be measured.
        benchmark::DoNotOptimize(Physics::Raycast(Owner().Position2D() + Vec2(0, 1), {0, 1}, 9, LayerMask::All()));
    }

    Routine Idle() {
        // Never finishes, so the routine keeps being suspended and resumed for as long as the
        // component lives.
        for (;;) co_await Seconds(0.05f);
    }
};

// An engine with an empty scene.
class Stage {
public:
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) _engine.RunFrame();
    }

    void AddTickers(std::int64_t count) {
        for (int i = 0; i < count; ++i) CreateObject("Ticker")->AddComponent<Ticker>();
    }

    // Returns their parent.
    Ref<Object> AddBouncingBalls(int count) {
        // The balls are children of the room, which lets InactiveObjects switch them all off with
        // one call.
        const Ref<Object> room = CreateObject("Room");
        const Ref<EdgeCollider> walls = room->AddComponent<EdgeCollider>();
        walls->SetPoints(kRoom);
        walls->SetClosed(true);

        // Full bounciness keeps the balls moving, as restitution 1 does in the Box2D version. It
        // is parsed once, outside the loop, and read into each collider.
        const Node elastic = Node::Parse("{bounciness: 1}", __FILE__);
        for (int i = 0; i < count; ++i) {
            const Ref<Object> ball = CreateObject("Ball", room);
            ball->SetPosition2D(BallPosition(i));
            ball->AddComponent<Rigidbody>()->SetVelocity(BallVelocity(i));
            ReadFields(*ball->AddComponent<CircleCollider>(), elastic);
            ball->AddComponent<Ticker>();
        }
        return room;
    }

private:
    // Must stay above the engine, which is constructed with it: members are built in this order
    // and destroyed in reverse.
    SimulatedPlatform _platform{{}};
    Engine _engine{_platform, Registry::WithEngineClasses()};
};

void BodiesInEngine(benchmark::State& state) {
    Stage stage;
    stage.AddBouncingBalls(kBallCount);
    // One round goes untimed, so that the work of the first frames stays out of the result. The
    // Box2D version does the same.
    stage.RunFrames(kFramesPerRound);
    for (auto _ : state) stage.RunFrames(kFramesPerRound);
}

// The baseline for BodiesInEngine: the same room, positions and velocities, with no engine around
// them. Change the two together, or their ratio stops telling what the engine adds.
void BodiesInBox2D(benchmark::State& state) {
    const auto convert = [](Vec2 vector) { return b2Vec2(vector.x, vector.y); };
    b2World world(b2Vec2_zero);
    b2BodyDef body;
    b2Body& room = *world.CreateBody(&body);
    for (std::size_t i = 0; i < kRoom.size(); ++i) {
        b2EdgeShape wall;
        // The remainder closes the room: after corner 3 comes (3 + 1) % 4 = 0.
        wall.SetTwoSided(convert(kRoom[i]), convert(kRoom[(i + 1) % kRoom.size()]));
        room.CreateFixture(&wall, 0.0f);
    }

    b2CircleShape circle;
    circle.m_radius = kBallRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    fixture.restitution = 1.0f;
    // Box2D lets contacts slower than this threshold end without a bounce. At zero, together with
    // full restitution and no friction, slow balls keep bouncing too and the load stays steady.
    fixture.restitutionThreshold = 0.0f;
    // The definition made the static room first. Box2D copies what it needs from definitions and
    // shapes, so one of each serves all the balls.
    body.type = b2_dynamicBody;
    body.fixedRotation = true;
    for (int i = 0; i < kBallCount; ++i) {
        body.position = convert(BallPosition(i));
        body.linearVelocity = convert(BallVelocity(i));
        world.CreateBody(&body)->CreateFixture(&fixture);
    }

    const auto runRound = [&world] {
        // The velocity and position iterations for each step. They weigh directly on the
        // baseline's time.
        for (int step = 0; step < kStepsPerRound; ++step) world.Step(Time::kDefaultStep, 8, 3);
    };
    runRound();
    for (auto _ : state) runRound();
}

void TickingObjects(benchmark::State& state) {
    Stage stage;
    // Run with 1,000 and 10,000 objects. Cost in proportion to the number would give a ratio of
    // 10, and the figure allows 12.
    stage.AddTickers(state.range(0));
    stage.RunFrames(kFramesPerRound);
    for (auto _ : state) stage.RunFrames(1);
}

// A few ticking objects, beside bodies that have run and then been switched off.
void InactiveObjects(benchmark::State& state) {
    Stage stage;
    // These tick in both variants, so the baseline with no balls still has a frame's work to
    // compare with.
    stage.AddTickers(100);
    const Ref<Object> room = stage.AddBouncingBalls(static_cast<int>(state.range(0)));
    stage.RunFrames(kFramesPerRound);
    room->SetActive(false);
    // Runs the frames right after the switch untimed, so that only the lasting cost of inactive
    // objects is measured.
    stage.RunFrames(kFramesPerRound);
    for (auto _ : state) stage.RunFrames(1);
}

void SteadyFrame(benchmark::State& state) {
    // Thirty seconds at 60 frames a second, in which containers can grow to the size they will
    // need. Growth after that would count as an allocation.
    constexpr int kSettlingFrames = 1800;
    Stage stage;
    stage.AddBouncingBalls(200);
    for (int i = 0; i < 20; ++i) {
        const Ref<Object> zone = CreateObject("Zone");
        zone->SetPosition2D({0, kBallSpacing * static_cast<float>(i)});
        // As triggers the zones notice the balls they sweep over without pushing them, so the
        // balls keep their motion.
        zone->AddComponent<BoxCollider>()->SetTrigger(true);
        zone->AddComponent<Busybody>();
    }
    stage.RunFrames(kSettlingFrames);

    std::int64_t allocations = 0;
    for (auto _ : state) {
        // Read right around the frame, so that allocations by the benchmark library stay out. The
        // counter is per thread, so only this thread's allocations show.
        const std::int64_t before = bench::AllocationCount();
        stage.RunFrames(1);
        allocations += bench::AllocationCount() - before;
    }
    // A total over all iterations, not an average, so a single allocation in the 600 frames breaks
    // the limit of 0.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(BodiesInEngine)->Iterations(kRounds)->Repetitions(kRepetitions);
BENCHMARK(BodiesInBox2D)->Iterations(kRounds)->Repetitions(kRepetitions);
// Here the library picks the number of iterations that fills the minimum time, since a single
// frame may be very short.
BENCHMARK(TickingObjects)->Arg(1000)->Arg(10000)->MinTime(kSecondsPerRepetition)->Repetitions(kRepetitions);
BENCHMARK(InactiveObjects)->Arg(0)->Arg(10000)->MinTime(kSecondsPerRepetition)->Repetitions(kRepetitions);
BENCHMARK(SteadyFrame)->Iterations(600);

using bench::Figure;
// Building the array is what registers the figures. Names must match the benchmark function, with
// "/" and the argument if it has one, or the figure finds no run and is not printed.
const Figure kFigures[] = {
    Figure::Ratio("1,000 bouncing bodies with a component each, against bare Box2D", "BodiesInEngine", "BodiesInBox2D",
                  2),
    Figure::Ratio("10,000 ticking objects, against 1,000", "TickingObjects/10000", "TickingObjects/1000", 12),
    // The limit leaves room for noise only.
    Figure::Ratio("A frame with 10,000 inactive objects, against one without", "InactiveObjects/10000",
                  "InactiveObjects/0", 1.25),
    Figure::Count("Allocations in 600 steady frames", "SteadyFrame", "allocations", 0),
};

}  // namespace
