// Objects, callbacks and lifetimes, and the routines and tweens that hang on them.
#include <map>

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all probes and kept outside them, so that the lines of a destroyed probe can still be
// read.
std::string journal;

// Empties the journal as it hands it out, so each check sees just what has happened since the last
// one.
std::string TakeJournal() {
    return std::exchange(journal, {});
}

// Writes its callbacks into the journal, and does what a test has planted for each.
class Probe : public Component {
public:
    static void Describe(Fields<Probe>& fields) {
        fields.Add("other", &Probe::other).Add("diesAtBirth", &Probe::diesAtBirth);
    }

    // Runs the deed after the wait and then stays alive for one more frame. A deed that ends its
    // own probe must also end this routine, so "survived" in the journal means that a dead routine
    // was resumed.
    Routine Do(Wait wait, std::function<void()> deed) {
        co_await wait;
        deed();
        co_await NextFrame();
        Note("survived");
    }

    // Takes over the child and waits for it. An exception from the child surfaces at the co_await
    // and adds "caught"; "done" follows either way, and also when the child is cut short because
    // its owner is gone.
    Routine Supervise(Routine child) {
        try {
            co_await std::move(child);
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        Note("done");
    }

    // The token is a parameter held by value, so it lives in the coroutine's own state. Its use
    // count therefore tells a test whether that state has been released.
    Routine Hold(std::shared_ptr<int> token) {
        co_await Seconds(5);
        ++*token;
    }

    Ref<Probe> other;
    bool diesAtBirth = false;
    // Deeds by callback name. Those run through Note stay planted, while the one for "frame" is
    // used up by its first run.
    std::map<std::string, std::function<void()>> on;
    int steps = 0;
    int frames = 0;

private:
    void OnCreate() override {
        Note("create");
        if (diesAtBirth) Owner().DestroyNow();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override {
        ++frames;
        // The deed is taken out before it runs, so it runs once even if it throws, and it may
        // plant a new one for a later frame.
        if (on["frame"]) std::exchange(on["frame"], {})();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    void Note(const std::string& what) {
        // The line is written before the deed runs, so whatever the deed sets off appears after it
        // in the journal.
        journal += Owner().Name() + '.' + what + ' ';
        if (on[what]) on[what]();
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Spawn can build a Probe from text only once its type is registered under its name.
        registry.Add<Probe>();
        journal.clear();
    }

    static Ref<Probe> Make(const std::string& name, Ref<Object> parent = {}) {
        return CreateObject(name, parent)->AddComponent<Probe>();
    }
};

TEST_F(SceneTest, CallbacksComeInFileOrderAndWaitForActivation) {
    const Ref<Object> a = Spawn(
        "{name: a, Probe: {}, children: [{name: b, active: false, Probe: {}}, {name: c, Probe: {enabled: false}}]}");
    // The inactive b hears nothing yet, and the disabled c is created but not enabled. Start is
    // held back until a frame runs.
    EXPECT_EQ(TakeJournal(), "a.create a.enable c.create ");
    RunFrames();
    a->Find("b")->SetActive(true);
    EXPECT_EQ(TakeJournal(), "a.start b.create b.enable ");

    a->SetActive(false);
    // b was enabled but has not started. This frame must not start it while its parent is
    // inactive; its start comes after the parent's return, and a does not start twice.
    RunFrames();
    a->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "a.disable b.disable a.enable b.enable b.start ");

    a->Destroy();
    // Destroy waits for the frame to run, so the handle still holds here.
    EXPECT_TRUE(a);
    RunFrames();
    // c gets no disable, because it was never enabled.
    EXPECT_EQ(TakeJournal(), "a.disable b.disable a.destroy b.destroy c.destroy ");
}

TEST_F(SceneTest, WhatIsMadeDuringTheFrameCallbacksGetsItsFirstInTheNextFrame) {
    Ref<Probe> made;
    Make("maker")->on["frame"] = [&] { made = Make("made"); };
    RunFrames();
    EXPECT_EQ(made->frames, 0);
    RunFrames();
    EXPECT_EQ(made->frames, 1);
}

TEST_F(SceneTest, ADeadHandleTestsFalseStaysAKeyAndThrowsWhenUsed) {
    const Ref<Probe> dead = Make("dead");
    // The handle serves as a key before and after its object dies, so its place in the order must
    // not depend on the object.
    const std::map<Ref<Probe>, int> scores{{dead, 7}};
    dead->Owner().DestroyNow();
    RunFrames();

    const Ref<Probe> user = Make("user");  // takes over the dead one's slots
    EXPECT_FALSE(dead);
    EXPECT_EQ(scores.at(dead), 7);
    EXPECT_FALSE(scores.contains(user));
    // The throw happens inside a frame callback. It must end up in the error log without stopping
    // the user's next frame, hence the count of 2 below.
    user->on["frame"] = [&] { dead->SetEnabled(false); };
    RunFrames(2);
    EXPECT_TRUE(TakeError("Used a destroyed"));
    EXPECT_EQ(user->frames, 2);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInsideItsOwnCreate) {
    // The object dies in its first callback, so Spawn returns an empty handle, a is never enabled
    // and its child b is not even created.
    EXPECT_FALSE(Spawn("{name: a, Probe: {diesAtBirth: true}, children: [{name: b, Probe: {}}]}"));
    RunFrames();
    EXPECT_EQ(TakeJournal(), "a.create a.destroy ");
}

TEST_F(SceneTest, DestroyCallbacksMayDestroyTheirParentAndMakeMore) {
    const Ref<Probe> parent = Make("parent");
    const Ref<Probe> child = Make("child", parent->Owner());
    // While the child is being destroyed it gains a new child and loses its parent, whose
    // destruction leads back to the child. Nothing may be left over, the orphan included.
    child->on["destroy"] = [&] {
        CreateObject("orphan", child->Owner());
        parent->Owner().DestroyNow();
    };
    child->Owner().DestroyNow();
    RunFrames();
    EXPECT_EQ(Scene::ObjectCount(), 0u);
}

TEST_F(SceneTest, ACopyOfALiveSubtreeRemapsOnlyTheReferencesInsideIt) {
    const Ref<Object> root = Spawn(
        "{name: out, Probe: {}, children: [{name: a, Probe: {other: b}, children: [{name: b, Probe: {other: out}}]}]}");
    // Only a and b are copied. The reference from a to b must lead to the new b, while the one
    // from b to the root outside still leads to the original root.
    const Ref<Object> copy = Instantiate(*root->Find("a"));
    const Ref<Probe> inner = copy->Find("b")->GetComponent<Probe>();
    EXPECT_EQ(copy->GetComponent<Probe>()->other, inner);
    EXPECT_EQ(inner->other, root->GetComponent<Probe>());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    const Ref<Object> parent = Spawn("{at: [1, 0], turn: 90, scale: 2}");
    const Ref<Object> world = Spawn("{at: [1, 4]}");
    const Ref<Object> local = Spawn("{at: [1, 0]}");
    world->SetParent(parent);
    local->SetParent(parent, Keep::LocalPose);
    // The offset from the parent is (0, 4). Turned back by 90 degrees it is (4, 0), and halved for
    // the scale of 2 it is (2, 0).
    EXPECT_NEAR(Distance(world->LocalPosition(), Vec3(2, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(Distance(world->WorldScale(), Vec3(1)), 0, 1e-5f);
    // Here (1, 0) is kept as the local position: doubled and turned by 90 degrees it is (0, 2),
    // and the parent's place makes it (1, 2).
    EXPECT_NEAR(Distance(local->Position(), Vec3(1, 2, 0)), 0, 1e-5f);
    // local is already a child of parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(local), std::invalid_argument);
}

TEST_F(SceneTest, ALoadKeepsPersistentRootsAndQuittingTakesThemLast) {
    WriteContent("scenes/Next.yaml", "- {name: next, Probe: {}}");
    const Ref<Probe> keeper = Make("keeper");
    keeper->Owner().SetPersistent(true);
    // Only the root is marked persistent; its child has to survive the load along with it.
    const Ref<Object> passenger = CreateObject("passenger", keeper->Owner());
    const Ref<Probe> old = Make("old");

    const Signal loaded = Scene::Load("Next");
    ASSERT_TRUE(RunUntil([&] { return loaded.IsSet(); }));
    EXPECT_FALSE(old);
    EXPECT_TRUE(passenger);

    journal.clear();
    StopEngine();
    // Everyone hears quit before anything is torn down, and the loaded scene goes before the
    // persistent root.
    EXPECT_EQ(TakeJournal(), "keeper.quit next.quit next.disable next.destroy keeper.disable keeper.destroy ");
}

// A load lets go of the files that it did not read, and keeps those that it did.
TEST_F(SceneTest, ALoadReadsAgainTheTemplatesThatTheLastOneLeftUnused) {
    WriteContent("scenes/Blue.yaml", "- {use: Blue}");
    WriteContent("scenes/Red.yaml", "- {use: Red}");
    // The look becomes the object's name, so finding an object by name tells which version of the
    // template was read.
    const auto paint = [this](const std::string& name, const std::string& look) {
        WriteContent("templates/" + name + ".yaml", "{name: " + look + "}");
    };
    const auto load = [this](const std::string& scene, const std::string& expected) {
        Scene::LoadNow(scene);
        EXPECT_TRUE(Scene::Find(expected)) << scene << " should show " << expected;
    };
    paint("Blue", "blue");
    paint("Red", "red");
    load("Blue", "blue");
    load("Red", "red");
    paint("Blue", "navy");
    paint("Red", "crimson");
    load("Red", "red");  // kept, as the last load read it
    // The loads of Red did not read Blue and so let it go; its file is read again. This load in
    // turn lets go of Red, which is why the next one shows crimson.
    load("Blue", "navy");
    load("Red", "crimson");
}

TEST_F(SceneTest, TheStepMayShrinkStopAndReturnWithoutABurst) {
    const Ref<Probe> probe = Make("probe");
    for (const float scale : {1.0f, 0.01f, 0.0f, 1.0f, 0.001f}) {
        Time::SetScale(scale);
        // Scale and step shrink together, so the number of steps per frame stays the same. At 60
        // frames a second, 61 frames last about 1.017 seconds, which holds 51 steps of 0.02, give
        // or take one.
        Time::SetStep(0.02f * scale);
        const int before = probe->steps;
        for (int frame = 0; frame < 61; ++frame) {
            const int beforeFrame = probe->steps;
            RunFrames();
            // A frame of 1/60 second is shorter than a step of 0.02, so two steps in one frame
            // would be a burst.
            ASSERT_LE(probe->steps - beforeFrame, 1);
        }
        EXPECT_NEAR(probe->steps - before, scale > 0 ? 51 : 0, 1) << scale;
    }

    const int before = probe->steps;
    platform->Skip(30);
    RunFrames();
    // After a long gap a single frame may catch up by a few steps, but not by the whole gap.
    EXPECT_LE(probe->steps - before, 6);
}

// The sanitizers judge this one: each way of ending an object, from inside each kind of callback of its own.
TEST_F(SceneTest, RoutinesCallsAndTweensMayEndTheirOwnObject) {
    WriteContent("scenes/Nothing.yaml", "[]");
    const std::vector<std::function<void(Probe&)>> endings{
        [](Probe& probe) { probe.Owner().DestroyNow(); }, [](Probe& probe) { probe.Owner().Destroy(); },
        [](Probe& probe) { probe.Owner().SetActive(false); }, [](Probe& probe) { probe.RemoveNow(); },
        [](Probe&) { Scene::LoadNow("Nothing"); }};
    const std::vector<std::function<void(Probe&, Action<>)>> places{
        [](Probe& probe, Action<> end) { probe.StartRoutine(probe.Do(NextFrame(), end)); },
        [](Probe& probe, Action<> end) { probe.CallRepeating(0, 0.01f, end); },
        [](Probe& probe, Action<> end) { tween::Move(probe.Owner(), kUp, 1).OnUpdate(end); },
        [](Probe& probe, Action<> end) {
            Sequence(probe).AppendCallback(end).Append(tween::Move(probe.Owner(), kUp, 1));
        }};

    for (const auto& ending : endings) {
        for (const auto& place : places) {
            Probe& probe = *Make("p");
            // The action holds plain references to the probe, so running it again after the probe
            // is freed would touch dead memory.
            place(probe, {&probe, [&] { ending(probe); }});
            RunFrames(4);
            // This covers the deactivated probe too, since the search passes over inactive
            // objects.
            EXPECT_EQ(Scene::FindComponent<Probe>(), nullptr);
            EXPECT_EQ(TakeJournal().find("survived"), std::string::npos);
        }
    }
}

TEST_F(SceneTest, WaitsCountTheirOwnClock) {
    const Ref<Probe> probe = Make("p");
    Time::SetScale(0.5f);
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(Time::Frame()); };
    for (const Wait wait : {Seconds(0.3f), RealSeconds(0.3f), Seconds(0), EndOfFrame()})
        probe->StartRoutine(probe->Do(wait, note));
    RunFor(1);
    // Both waits without a length end in frame 1. 0.3 real seconds take 18 frames, and 0.3 game
    // seconds take 36 at half speed. The list is in order of arrival, not of starting.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 1, 18, 36}));
}

TEST_F(SceneTest, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
    const Ref<Probe> probe = Make("p");
    int calls = 0;
    const JobHandle routine = probe->StartRoutine(probe->Do(Seconds(0.1f), [] { FAIL(); }));
    probe->CallRepeating(0.1f, 0.2f, {probe.Get(), [&] { ++calls; }});
    probe->Owner().SetActive(false);
    // A routine started on an inactive object does not run at all; its handle says so at once.
    EXPECT_FALSE(probe->StartRoutine(probe->Do(NextFrame(), [] { FAIL(); })).IsRunning());
    RunFor(0.55);
    probe->CancelCalls();
    probe->Owner().SetActive(true);
    RunFor(1);
    // The calls came at 0.1, 0.3 and 0.5 seconds while the object was inactive. Cancelling them
    // before the reactivation keeps the last second from adding more.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, AParentRoutineHearsItsChildsExceptionAndOutlivesItsChildsOwner) {
    const Ref<Probe> boss = Make("boss");
    const Ref<Probe> worker = Make("worker");
    RunFrames();
    journal.clear();
    boss->StartRoutine(boss->Supervise(worker->Do(NextFrame(), [] { throw std::runtime_error("no"); })));
    boss->StartRoutine(boss->Supervise(worker->Do(Seconds(5), [] { FAIL(); })));
    RunFrames();
    worker->Owner().Destroy();
    RunFrames(2);
    // The first child throws, so its parent notes both words. The second is cut short by the death
    // of its owner, which is no exception, so its parent only notes "done".
    EXPECT_EQ(TakeJournal(), "boss.caught boss.done worker.disable worker.destroy boss.done ");
}

TEST_F(SceneTest, ARoutineThatAnotherRunsLetsGoOfItsLocalsBeforeItsObjectIsFreed) {
    const Ref<Probe> worker = Make("worker");
    const auto token = std::make_shared<int>();
    // The boss runs a routine whose body belongs to the worker, so the worker's death must release
    // state that the boss is holding.
    Make("boss")->StartRoutine(worker->Hold(token));
    worker->Owner().Destroy();
    RunFrames();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(SceneTest, AChildsExceptionIsLoggedWhenNoParentIsLeftToHearIt) {
    const Ref<Probe> probe = Make("p");
    probe->StartRoutine(probe->Supervise(probe->Do(NextFrame(), [&] {
        // This ends the waiting parent while its child is still running, so the exception that
        // follows has nobody to catch it and must reach the log.
        probe->Owner().SetActive(false);
        throw std::runtime_error("unheard");
    })));
    RunFrames();
    EXPECT_TRUE(TakeError("unheard"));
}

TEST_F(SceneTest, ACallThatRepeatsFasterThanTheFramesStopsWithTheGame) {
    const Ref<Probe> probe = Make("p");
    int calls = 0;
    probe->CallRepeating(0, 0.005f, {probe.Get(), [&] { ++calls; }});
    RunFrames(10);
    Time::SetScale(0);
    RunFrames(10);
    // Three calls fall due in each frame of 1/60 second, but one is made per frame: 10 in the
    // first ten frames and none while time stands still.
    EXPECT_EQ(calls, 10);
}

TEST_F(SceneTest, ATweenMayBeCompletedFromItsOwnCallbacks) {
    for (const auto setCallback : {&Tween::OnStart, &Tween::OnUpdate}) {
        Object& object = *CreateObject("o");
        int completions = 0;
        // The tween completes itself from inside its own callback, and its completion must still
        // be reported only once.
        const Tween move = tween::Move(object, kUp, 1).OnComplete({&object, [&] { ++completions; }});
        (move.*setCallback)({&object, [&] { move.Complete(); }});
        RunFrames();
        EXPECT_EQ(object.Position(), kUp);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SceneTest, ATweenRunsOnRealTimeFromWhereItsDelayFindsTheValueAndTheLaterOneWins) {
    Object& object = *Spawn("{active: false}");
    Time::SetScale(0);
    // Game time stands still, so this tween never moves the object and is the one still playing at
    // the end.
    tween::Move(object, Vec3(-9), 9).SetClock(Clock::Game);
    tween::Move(object, tween::Axis::X, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    tween::Scale(object, Vec3(3), 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, Loop::Yoyo);
    RunFor(0.25);
    object.SetLocalScale(Vec3(2));
    RunFor(0.75);
    // After one second, 0.5 of it delay, the move along X is halfway to 10. The scale started from
    // the 2 that was set during its delay, so halfway to 3 it is 2.5.
    EXPECT_NEAR(object.Position().x, 5, 1e-3f);
    EXPECT_NEAR(object.LocalScale().x, 2.5f, 1e-3f);
    RunFor(1.5);
    // Two loops back and forth end where the first began, at 2.
    EXPECT_EQ(object.LocalScale().x, 2);
    EXPECT_EQ(tween::PlayingCount(), 1u);
}

TEST_F(SceneTest, CompletingEndsDelayedAndEndlessTweensAtOnceAndKillingDoesNot) {
    Object& object = *CreateObject("o");
    int completions = 0;
    // Completing everything from within a completion must neither recurse without end nor report a
    // tween twice.
    const Action<> count{&object, [&] {
                             ++completions;
                             tween::Complete(object);
                         }};
    tween::Move(object, kUp, 1).SetDelay(5).OnComplete(count);
    tween::Scale(object, Vec3(2), 0.1f).SetLoops(Tween::kForever, Loop::Yoyo).OnComplete(count);
    tween::Rotate(object, {0, 0, 90}, 1).OnComplete(count).Kill();
    RunFor(0.15);
    tween::Complete(object);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(object.Position(), kUp);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    // The killed rotation leaves the object unturned and does not count as a completion.
    EXPECT_EQ(object.Euler(), Vec3(0));
}

TEST_F(SceneTest, ALoopingSequenceReplaysItsPartsAndSkipsNoCall) {
    Object& object = *CreateObject("o");
    std::vector<Vec3> seen;
    const Action<> look{&object, [&] { seen.push_back(object.Position()); }};
    Sequence(object)
        .AppendCallback(look)
        .Append(tween::Move(object, kUp, 0.01f))
        .Append(tween::Path(object, {kRight, kForward}, 0.01f))
        .AppendCallback(look)
        .SetLoops(2);
    RunFrames(3);
    // One pass lasts 0.02 seconds, so parts begin and end within a single frame. Each pass must
    // still make both calls, and the second starts over from the origin.
    EXPECT_EQ(seen, (std::vector<Vec3>{Vec3(0), kForward, Vec3(0), kForward}));
}

}  // namespace
