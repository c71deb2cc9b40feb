/*
 * Checks the animator and the timeline by spawning objects from YAML text, running simulated
 * frames and reading back what tracks and events changed. Bell gives content a field to animate
 * and a method to call, and its counter shows how often an event fired. The expected values follow
 * from the times and keys in the YAML, so editing kGun shifts the sums in the tests that spawn it.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Bell : Component {
    // Content can reach just what is listed here: Bell.pitch and Bell.Ring resolve, while
    // Bell.size is an error.
    static void Describe(Fields<Bell>& fields) { fields.Add("pitch", &Bell::pitch).Method("Ring", &Bell::Ring); }
    void Ring() { ++rings; }

    float pitch = 1.0f;
    int rings = 0;
};

struct AnimationTest : EngineTest {
    AnimationTest() { registry.Add<Bell>(); }
};

// A bare number in a track holds one value, a list gives [time, value] keys, and "by" reads the
// keys at a parameter instead of the time. Lean is at once a layer, its state and that parameter.
constexpr const char* kGun = R"(
Bell: {}
Animator:
  controller:
    any: {Fire: [Attack, Index == 1]}
    states:
      Idle: {next: {Alert: alert}}
      Alert: {blend: 0.5, tracks: {Arm at.x: 4, Bell.pitch: 3}, next: {Idle: not alert}}
      Fire: {tracks: {Arm active: [[0, false], [0.5, true]]}, events: [[0, {call: Bell.Ring}]], next: {Idle: done}}
    layers:
      - {name: Lean, weight: 0, states: {Lean: {tracks: {Arm turn: {by: Lean, keys: [[0, 0], [1, 80]]}}}}}
children: [{name: Arm, at: [1, 2]}]
)";

TEST_F(AnimationTest, StatesBlendInAndLeaveTheRestAsTheTemplatePlacedIt) {
    const Ref<Object> gun = Spawn(kGun);
    const Ref<Object> arm = gun->Find("Arm");
    const Ref<Animator> animator = gun->GetComponent<Animator>();
    RunFrames();
    animator->SetBool("alert", true);
    RunFor(0.25);
    // Halfway through the 0.5 second blend, three quarters of the way from 1 to 4 is covered, 1 +
    // 0.75 * 3 = 3.25, so the blend is not linear.
    EXPECT_NEAR(arm->LocalPosition().x, 3.25f, 0.1f);
    RunFor(0.3);
    EXPECT_EQ(arm->LocalPosition(), Vec3(4, 2, 0));
    EXPECT_EQ(gun->GetComponent<Bell>()->pitch, 3.0f);

    animator->SetFloat("Lean", 0.5f);
    animator->SetLayerWeight(animator->LayerIndex("Lean"), 0.5f);
    animator->SetBool("alert", false);
    RunFrames();
    // Idle has neither a blend nor tracks, so one frame is enough to put the arm back.
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 0));
    // Lean at 0.5 reads 40 degrees between the keys, and the layer's weight of 0.5 halves that.
    EXPECT_NEAR(arm->LocalEuler().z, 20.0f, 0.01f);
    for (const auto& [lean, degrees] : {std::pair{3.0f, 40.0f}, {-1.0f, 0.0f}}) {  // held at the ends of the keys
        animator->SetFloat("Lean", lean);
        RunFrames();
        EXPECT_NEAR(DeltaAngle(0.0f, arm->LocalEuler().z), degrees, 0.01f) << lean;
    }
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndFiresItOnce) {
    const Ref<Object> gun = Spawn(kGun);
    const Ref<Animator> animator = gun->GetComponent<Animator>();
    animator->SetTrigger("Attack");
    RunFrames(3);
    // The trigger stays set while Index is 0, because the transition needs both conditions.
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetInt("Index", 1);
    RunFor(0.4);
    // Fire lasts until its last key at 0.5, and 0.4 / 0.5 = 0.8.
    EXPECT_NEAR(animator->NormalizedTime(), 0.8f, 0.04f);
    EXPECT_FALSE(gun->Find("Arm")->IsActive());
    RunFor(0.2);
    // Index is still 1, so a trigger that was not used up would start Fire again.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(gun->Find("Arm")->IsActive());
    EXPECT_EQ(gun->GetComponent<Bell>()->rings, 1);

    animator->Play("Fire");
    gun->SetActive(false);
    // Switching the object off drops the state just started and clears Index as well.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetInt("Index"), 0);
}

TEST_F(AnimationTest, ATimelineKeepsItsClockAndMissesNoEventOfALoop) {
    WriteContent("animations/Chime.yaml", "{loop: true, events: [[0.007, {call: Bell.Ring}]]}");
    const Ref<Object> chime = Spawn("{Bell: {}, Timeline: {clip: Chime, playOnEnable: true, clock: Real}}");
    const Ref<Object> lamp = Spawn(R"(
MeshRenderer: {mesh: {sphere: 1}}
Timeline: {clip: {tracks: {MeshRenderer.color: [[0, "#000000"], [1, "#ff0000"]], MeshRenderer.values._Cut: 2}}})");
    const Ref<Timeline> timeline = lamp->GetComponent<Timeline>();
    timeline->Play();
    Time::SetScale(0.5f);
    RunFor(1.0);
    // The clip ends with its event at 0.007 seconds and ignores the time scale: 1 / 0.007 = 142.8,
    // so 142 rings, with more than two loops in a frame of 1/60 second.
    EXPECT_EQ(chime->GetComponent<Bell>()->rings, 142);
    // The lamp follows scaled time, so one real second brings it halfway to red; after 2.1 seconds
    // it is at 1.05, past its end.
    EXPECT_NEAR(lamp->GetComponent<MeshRenderer>()->GetColor().r, 0.5f, 0.02f);
    EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->Values().GetFloat("_Cut"), 2.0f);
    RunFor(1.1);
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->GetColor().r, 1.0f);
}

TEST_F(AnimationTest, EveryEventFiresOnceAtAnyFrameRateSpeedAndClock) {
    const std::string peal = "events: [[0, {call: Bell.Ring}], [0.5, {call: Bell.Ring}], [1, {call: Bell.Ring}]]";
    WriteContent("animations/Peal.yaml", "{" + peal + "}");
    const struct {
        int framesPerSecond;
        float speed;
        std::string clock;
    } cases[] = {{60, 1, "Game"}, {7, 1, "Game"}, {60, 3, "Game"}, {120, 0.5f, "Real"}};
    for (const auto& [framesPerSecond, speed, clock] : cases) {
        SCOPED_TRACE(fmt::format("{} frames a second at {} times {} time", framesPerSecond, speed, clock));
        platform->SetFramesPerSecond(framesPerSecond);
        // At scale 0 nothing but the Real clock moves a player on.
        Time::SetScale(clock == "Real" ? 0.0f : 1.0f);
        const std::string player = fmt::format("clock: {}, speed: {}", clock, speed);
        const Ref<Object> tower = Spawn("{Bell: {}, Timeline: {clip: Peal, " + player + "}}");
        const Ref<Object> belfry = Spawn("{Bell: {}, Animator: {" + player + ", controller: {states: {Peal: {" + peal +
                                         ", next: {Rest: done}}, Rest: {}}}}}");
        int finished = 0;
        tower->GetComponent<Timeline>()->onFinished.Add(tower.Get(), [&finished] { ++finished; });
        tower->GetComponent<Timeline>()->Play();
        // The peal lasts 1 / speed seconds; twice that leaves time for a wrong repeat to show.
        RunFor(2.0 / speed);
        EXPECT_EQ(tower->GetComponent<Bell>()->rings, 3);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(belfry->GetComponent<Bell>()->rings, 3);
        EXPECT_EQ(belfry->GetComponent<Animator>()->CurrentState(), "Rest");
        // The listener refers to finished, so the tower has to go before that variable does.
        tower->DestroyNow();
        belfry->DestroyNow();
    }
}

TEST_F(AnimationTest, MistakesNameTheirLine) {
    for (const std::string state : {"tracks: {Nobody at: 1}", "tracks: {Bell.size: 1}", "tracks: {at.w: 1}",
                                    "tracks: {scale: [[1, 1], [0, 2]]}", "next: {Nowhere: done}", "next: {A: x >}"}) {
        // The animator stands on the second line of the YAML, and the error must point there.
        EXPECT_THAT([&] { Spawn("Bell: {}\nAnimator: {controller: {states: {A: {" + state + "}}}}"); },
                    ThrowsMessage<ContentError>(HasSubstr(".yaml:2: ")))
            << state;
    }
}

}  // namespace
