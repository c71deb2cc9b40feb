/*
 * Checks particle systems, trails and lines, first by counting particles and points over simulated
 * time and then by looking at rendered pixels. Effects are spawned from YAML, and the expected
 * counts follow from rates, lives and frames of 1/60 second. The picture tests add a small window
 * and a camera whose scale makes it easy to turn a point in the world into a pixel. Counts are
 * read after the frames have run, pictures after the objects have been moved.
 */
#include "engine/content/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class EffectsTest : public EngineTest {
protected:
    template <class T = ParticleSystem>
    Ref<T> Make(const std::string& yaml) {
        // The Ref to the object is dropped here, but the object lives on in the scene and can be
        // reached through Owner().
        return Spawn(yaml)->GetComponent<T>();
    }
};

TEST_F(EffectsTest, EmissionFollowsTimeAndDistance) {
    // With a loop of 0.4 seconds, bursts come at 0, 0.4 and 0.8, so 3 * 7 = 21. Fractions do not
    // count as particles: 21 a second for half a second is 10.5 and gives 10.
    const struct {
        std::string fields;
        int afterOneSecond;
    } cases[] = {
        {"burst: 7", 7},
        {"burst: 7, playOnEnable: false", 0},
        {"burst: 7, delay: 1.5", 0},
        {"burst: 7, loop: true, duration: 0.4", 21},
        {"burst: 700, limit: 50", 50},
        {"rate: 20.5, loop: true, duration: 0.3", 20},
        {"rate: 21, duration: 0.5", 10},
        {"rate: 21, loop: true, simulationSpeed: 0.5", 10},
        {"perUnit: 2, loop: true", 11},
    };
    for (const auto& [fields, afterOneSecond] : cases) {
        // A life of 9 seconds outlasts the test, so the count is of all particles emitted.
        const auto system = Make("ParticleSystem: {life: 9, " + fields + "}");
        for (int frame = 0; frame < 60; ++frame) {
            system->Owner().Translate({0.1f, 0.0f, 0.0f});
            RunFrames();
        }
        EXPECT_EQ(system->ParticleCount(), afterOneSecond) << fields;
    }
}

TEST_F(EffectsTest, OnlyRealTimeParticlesAgeWhileTheGameStandsStill) {
    Time::SetScale(0.0f);
    const auto game = Make("ParticleSystem: {burst: 3, life: 0.2}");
    const auto real = Make("ParticleSystem: {burst: 3, life: 0.2, clock: Real}");
    RunFor(0.5);
    // The burst itself comes out even at scale 0; only the ageing waits for the game's clock.
    EXPECT_EQ(game->ParticleCount(), 3);
    EXPECT_EQ(real->ParticleCount(), 0);
}

TEST_F(EffectsTest, ChildrenFollowTheirParent) {
    const auto parent = Make(R"(
ParticleSystem: {playOnEnable: false, life: 9}
children: [{ParticleSystem: {playOnEnable: false, life: 9, burst: 2, rate: 60, loop: true}}])");
    const auto child = parent->Owner().Child(0)->GetComponent<ParticleSystem>();
    parent->Emit(30);
    EXPECT_EQ(parent->ParticleCount(), 30);
    // Emit on the parent makes the child give its own burst of 2, not the 30 asked of the parent.
    EXPECT_EQ(child->ParticleCount(), 2);

    parent->Play();
    RunFrames(10);
    parent->Stop();
    const int count = child->ParticleCount();
    // The child does not play by itself, so its ten frames at 60 a second, on top of its bursts,
    // come from the parent's Play.
    EXPECT_GT(count, 10);
    RunFrames(10);
    // Stop ends the emission, in the child too, but leaves the living particles.
    EXPECT_EQ(child->ParticleCount(), count);

    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsPlaying());
}

TEST_F(EffectsTest, APooledEffectStartsAfreshEachTime) {
    const auto system = Make("ParticleSystem: {burst: 5, life: 0.5}");
    RunFrames(20);
    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    RunFrames(25);
    // A life of 0.5 seconds is 30 frames. The first burst would have died 10 frames after the
    // restart, so these 5 are new, and they are gone after 35.
    EXPECT_EQ(system->ParticleCount(), 5);
    RunFrames(10);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(EffectsTest, AnEffectDestroysItselfAfterItsLongestPossibleLifeWhateverWasDrawnByLot) {
    const auto effect = Spawn(R"(
ParticleSystem: {burst: 1, life: 0.1, destroyWhenDone: true}
children: [{ParticleSystem: {burst: 1, life: [0.01, 2]}}])");
    const auto waiting = Spawn("ParticleSystem: {playOnEnable: false, destroyWhenDone: true}");
    RunFor(1.95);
    // The child's life is drawn between 0.01 and 2, and the effect waits for the full 2 seconds
    // whatever was drawn: it is there at 1.95 and gone at 2.1.
    EXPECT_TRUE(effect);
    RunFor(0.15);
    EXPECT_FALSE(effect);
    // An effect that has never played is not done, so it stays.
    EXPECT_TRUE(waiting);
}

TEST_F(EffectsTest, ATrailCoversTheLastStretchOfTheWay) {
    const auto trail = Make<TrailRenderer>("TrailRenderer: {time: 0.5, step: 0.35}");
    for (int frame = 0; frame < 100; ++frame) {
        trail->Owner().Translate({0.1f, 0.0f, 0.0f});
        RunFrames();
    }
    EXPECT_NEAR(trail->Points().front().x, 10.0f, 0.01f);
    // The object moves 6 units a second, so 0.5 seconds of trail reach 3 units back from 10.
    EXPECT_NEAR(trail->Points().back().x, 7.0f, 0.01f);
    // One point a frame would make about 30; a step of 0.35 needs about 3 / 0.35 = 8.6 stretches.
    EXPECT_LT(trail->Points().size(), 11u);

    RunFor(0.6);
    EXPECT_EQ(trail->Points().size(), 1u);

    trail->Clear();
    trail->Owner().SetPosition({-50.0f, 0.0f, 0.0f});
    RunFrames(2);
    // After Clear, the jump to -50 must not draw a stretch from the old place.
    EXPECT_EQ(trail->Points().size(), 1u);
}

// The view is 100 by 100 pixels, and 10 by 10 units around the origin.
class EffectsPictureTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        platform->SetWindowSize({100, 100});
        Spawn("{at: [0, 0, -10], Camera: {orthographic: true, size: 5}}");
    }

    // A unit is 10 pixels and the origin lies at pixel 50, so (-3, 2) is read at (20, 70).
    static bool IsLit(const Picture& picture, Vec2 point) { return picture.At(point * 10.0f + 50.0f).r > 0.5f; }
};

TEST_F(EffectsPictureTest, LinesAndParticlesAppearInTheirOwnSpaces) {
    // Without "local" the points are in world space, so the line runs at y = -4 although its
    // object is at 4. Its half width of 0.25 leaves y = -3.5 dark.
    Spawn("{at: [0, 4], LineRenderer: {look: Solid, width: 0.5, points: [[-4, -4], [4, -4]]}}");
    // Local points move with the object to y = 4. Dots 2 apart are expected at -3 and 1, with a
    // gap at 0.
    Spawn("{at: [0, 4], LineRenderer: {look: Dotted, width: 0.6, spacing: 2, local: true, points: [[-4, 0], [4, 0]]}}");
    const auto left = Spawn("{at: [-3, 2], ParticleSystem: {look: Disc, size: 1, burst: 1}}");
    const auto carried = Spawn("{at: [-3, 0], ParticleSystem: {look: Disc, size: 1, burst: 1, local: true}}");
    RunFrames();
    // The particle already emitted stays at (-3, 2), while the local one is carried along to (3,
    // 0).
    left->Translate({6.0f, 0.0f, 0.0f});
    carried->Translate({6.0f, 0.0f, 0.0f});

    const Picture picture = Graphics::Capture();
    for (const Vec2 point : {Vec2(0, -4), Vec2(-3, 4), Vec2(1, 4), Vec2(-3, 2), Vec2(3, 0)}) {
        EXPECT_TRUE(IsLit(picture, point)) << point.x << ", " << point.y;
    }
    for (const Vec2 point : {Vec2(0, -3.5f), Vec2(0, 4), Vec2(3, 2), Vec2(-3, 0)}) {
        EXPECT_FALSE(IsLit(picture, point)) << point.x << ", " << point.y;
    }
}

TEST_F(EffectsPictureTest, BelowACanvasParticlesDrawInSiblingOrderAndFadeWithTheirGroup) {
    const auto ui = Spawn(R"(
layer: UI
children:
  - {name: Camera, at: [100, 0, -10], Camera: {orthographic: true, overlay: true, layers: [UI]}}
  - name: Canvas
    Canvas: {camera: Camera}
    children:
      - {name: Cover, Image: {color: black}}
      - {name: Disc, CanvasGroup: {alpha: 0.5}, ParticleSystem: {look: Disc, size: 600, burst: 1, local: true}})");
    RunFrames(2);
    // The half transparent disc lies over the black cover, which gives 0.5. Once the cover is the
    // last sibling it is drawn on top, and the pixel turns black.
    EXPECT_NEAR(Graphics::Capture().At({50, 50}).r, 0.5f, 0.02f);

    ui->Find("Canvas/Cover")->SetAsLastSibling();
    RunFrames();
    EXPECT_EQ(Graphics::Capture().At({50, 50}).r, 0.0f);
}

TEST_F(EffectsPictureTest, AllTheStockEffectsTogetherTakeOneDrawCall) {
    // Taken before the effects exist, so the camera's own draw calls do not count against them.
    const int without = Graphics::Draw().drawCalls;
    for (const std::string& name : content::List("templates/Fx", ".yaml")) Instantiate(Template("Fx/" + name));
    RunFrames(5);
    // A stock effect that could not share the draw call of the others would raise this number.
    EXPECT_EQ(Graphics::Draw().drawCalls, without + 1);
}

}  // namespace
