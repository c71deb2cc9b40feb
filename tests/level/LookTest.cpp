/*
 * Checks the level's visual effects by what they leave behind: global shader values, material
 * values, component states and pixels of the drawn picture. A test spawns a small scene from YAML,
 * runs some frames and compares the result with what the YAML should lead to. Those on LookTest
 * draw through the fixture's camera, which a test can replace before it looks at colours. The last
 * two run on the game fixture instead, with its scenes and pooled resources.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/resource/ResourceManager.h"
#include "level/Register.h"
#include "level/effects/GaussianBlur.h"
#include "level/effects/PlanarRealtimeReflection.h"
#include "level/effects/ScanEffect.h"
#include "level/lighting/LevelTemplate.h"
#include "level/lighting/SceneLightingManager.h"
#include "level/lighting/ScenelightingTrigger.h"
#include "level/visuals/SeekparticleController.h"
#include "support/GameTest.h"
#include "support/PictureTest.h"

using namespace engine;

namespace {

class LookTest : public PictureTest {
protected:
    LookTest() { RegisterLevel(registry); }

    // For a colour this gives its first component, so a fog colour of [0.2, 0, 0] at intensity 2
    // reads as 0.4.
    static float Global(std::string_view name) { return Graphics::Globals().GetFloat(name); }

    void UseCamera(const std::string& yaml) {
        camera->Owner().DestroyNow();
        camera = Spawn(yaml)->GetComponent<Camera>();
    }
};

// Fog values are corrected on their way to the shaders: a start of 12 beyond the end of 10 becomes
// 10, and the direction [0, 0, 5] is brought to length 1.
TEST_F(LookTest, ALevelSetsItsFogAndRunsOneRipple) {
    const auto look = Spawn(R"(
LevelTemplate: {FogStartDistance: 12, FogEndDistance: 10, FogDirection: [0, 0, 5], ZFogColor: [0.2, 0, 0],
                ZFogIntensity: 2, hitTime: 1, hitCurve: [[0, 0], [1, 1]]})")
                          ->GetComponent<LevelTemplate>();
    EXPECT_EQ(Global("ZFogStartDistance"), 10.0f);
    EXPECT_FLOAT_EQ(Global("ZFogColor"), 0.4f);
    EXPECT_EQ(Graphics::Globals().GetVector("ZFogDirection"), Vec4(0, 0, 1, 0));
    RunFrames(5);
    EXPECT_EQ(Global("WallGlowAlpha"), 0.0f);

    look->Hit({1, 2, 0});
    RunFrames(30);
    EXPECT_NEAR(Global("WallGlowRadius"), 1.75f, 0.01f);
    EXPECT_NEAR(Global("WallGlowAlpha"), 0.5f, 0.01f);
    // The ripple is cut off at half strength here, and its alpha must not stay behind in the
    // globals, which outlive the object.
    look->Owner().DestroyNow();
    EXPECT_EQ(Global("WallGlowAlpha"), 0.0f);
}

TEST_F(LookTest, TheMenusLightFadesFromWhereverItIs) {
    WriteContent("lighting/Day.yaml", "lightSettings: {lightIntensity: 1, lightDirection: [0, 350, 0], FogPower: 1}");
    WriteContent(
        "lighting/Night.yaml",
        "lightSettings: {pointLightIntensity: 1, lightDirection: [0, 30, 0], FogPower: 5, emitParticle: true}");
    const Ref<Object> stage = Spawn(R"(
SceneLightingManager: {directionalLight: Sun, pointLight: Lamp, darkParticleSystem: ., sceneLightSettingProfile: Day}
ScenelightingTrigger: {lightSettingProfile: Day, lightSettingProfileDark: Night}
ParticleSystem: {loop: true}
children: [{name: Sun, Light: {}}, {name: Lamp, Light: {kind: Point}}])");
    const auto chapter = stage->GetComponent<ScenelightingTrigger>();
    const auto motes = stage->GetComponent<ParticleSystem>();
    const auto isOn = [&](const char* light) { return stage->Find(light)->GetComponent<Light>()->IsEnabled(); };
    RunFrames();
    EXPECT_TRUE(isOn("Sun") && !isOn("Lamp") && !motes->IsEmitting());

    chapter->SetDark(true);
    RunFrames();
    EXPECT_TRUE(motes->IsEmitting());
    RunFrames(23);
    // 24 frames after the change the fade is half done: the fog power is midway between 1 and 5,
    // and the sun has gone 20 of the 40 degrees from 350 through 0 to 30.
    EXPECT_NEAR(Global("ZFogPower"), 3.0f, 0.01f);
    EXPECT_NEAR(stage->Find("Sun")->Euler().y, 10.0f, 0.1f);  // the short way round

    chapter->SetDark(false);
    // Turning back in mid-fade starts from the present 3 and not from Night's 5, so after as many
    // frames again the value is midway between 3 and 1.
    RunFrames(24);
    EXPECT_NEAR(Global("ZFogPower"), 2.0f, 0.01f);

    SceneLightingManager::Instance()->TransTo(LoadAsset<SceneLightSettingProfile>("Night"));
    RunFrames();
    EXPECT_EQ(Global("ZFogPower"), 5.0f);
    EXPECT_TRUE(!isOn("Sun") && isOn("Lamp"));
}

TEST_F(LookTest, TheScanKeepsToRealTime) {
    const auto scan = Spawn("ScanEffect: {enabled: false, mat: Scan}")->GetComponent<ScanEffect>();
    // If the scan followed the scaled clock, it would have had a tenth of the time after these
    // frames and would still be enabled at the end.
    Time::SetScale(0.1f);
    scan->StartFadeIn({});
    RunFrames(30);
    EXPECT_NEAR(LoadAsset<Material>("Scan")->Values().GetFloat("_Radius"), 10.0f, 0.01f);
    RunFrames(33);
    EXPECT_FALSE(scan->IsEnabled());
}

TEST_F(LookTest, TheBlurSpreadsBothWaysUnlessItsShaderIsMissing) {
    UseCamera("{at: [0, 0, -10], Camera: {orthographic: true}, GaussianBlur: {gaussianBlurShader: GaussianBlur}}");
    Spawn("MeshRenderer: {mesh: {quad: 4}, material: Unlit}");
    // The quad reaches 2 from the centre, so 2.4 is bare background that gets light only from the
    // blur. One point to the side and one above cover both directions.
    EXPECT_GT(ColorAt(2.4f, 0).r, 0.1f);
    EXPECT_GT(ColorAt(0, 2.4f).r, 0.1f);

    camera->GetComponent<GaussianBlur>()->SetShader("Missing");
    EXPECT_THAT(ColorAt(2.4f, 0), IsColor(0, 0, 0));
    EXPECT_THAT(ColorAt(1.6f, 0), IsColor(1, 1, 1));
}

TEST_F(LookTest, AMirrorShowsWhatIsInFrontOfItAndNothingElse) {
    // Seen at a slant, a ball and its image fall on different parts of the screen; straight on,
    // the ball would hide its own reflection.
    UseCamera("{at: [0, -10, -10], turn: [-45, 0, 0], Camera: {}}");
    const auto mirror = Spawn(R"(
MeshRenderer: {mesh: {quad: 40}, material: Reflective, values: {_Color: black, _Polish: 1, ZFogLightColor: black}}
PlanarRealtimeReflection: {m_NormalsFromMesh: true, m_TextureResolution: 128, m_clipPlaneOffset: 0})")
                            ->GetComponent<PlanarRealtimeReflection>();
    const std::string ball = "MeshRenderer: {mesh: {sphere: 0.8}, material: Unlit, color: [1, 0, 0]}";
    Spawn("{at: [0, 0, -2], " + ball + "}");
    Spawn("{at: [3, 0, -2], layer: Unreflected, " + ball + "}");
    // This ball is behind the mirror's plane. It has to be clipped from the reflection, or it
    // would appear there as if it stood in front.
    Spawn("{at: [-3, 0, 2], " + ball + "}");
    RunFrames();

    // The image of a point lies as far behind the mirror as the point lies in front.
    const auto imageOf = [&](Vec3 point) {
        return Graphics::Capture().At(Vec2i(camera->WorldToScreen({point.x, point.y, -point.z})));
    };
    EXPECT_THAT(imageOf({0, 0, -2}), IsColor(1, 0, 0));
    EXPECT_THAT(imageOf({3, 0, -2}), IsColor(0, 0, 0));
    EXPECT_THAT(imageOf({-3, 0, 2}), IsColor(0, 0, 0));

    mirror->SetEnabled(false);
    // The camera left is the test's own, since UseCamera has destroyed the first one; a camera
    // that serves the reflection must be gone once the mirror is disabled.
    EXPECT_EQ(Scene::FindComponents<Camera>().size(), 1u);
}

TEST_F(LookTest, GlitchTextsCrossFadeInOppositeDirections) {
    const Ref<Object> pair = Spawn(R"(
GlitchTextTest: {value: 0.8, strength: 2, textA: A, textB: B}
children: [{name: A, Text: {}}, {name: B, Text: {}}])");
    RunFrames();
    const ShaderValues& a = pair->Find("A")->GetComponent<Text>()->Values();
    const ShaderValues& b = pair->Find("B")->GetComponent<Text>()->Values();
    EXPECT_EQ(a.GetFloat("_TransValue"), 0.0f);
    EXPECT_NEAR(b.GetFloat("_TransValue"), 0.74f, 1e-5f);
    EXPECT_EQ(a.GetFloat("_Strength"), -b.GetFloat("_Strength"));
}

TEST_F(LookTest, AShadowIsChosenByItsCastersTurnAndEndsWithIt) {
    // The turn is rounded to the nearest quarter and wraps: 359.5 belongs to quarter 0, not 4. The
    // quads are 2, 4, 6 and 8 wide, so half the width is the quarter plus 1 and tells which mesh
    // was taken.
    for (const auto& [turn, quarter] : {std::pair{0.0f, 0}, {89.5f, 1}, {180.0f, 2}, {359.5f, 0}}) {
        const Ref<Object> caster =
            Spawn(fmt::format("{{name: Crate, turn: {}, ShadowController: {{}}, ShadowBacker: {{ShadowMeshes: {}}}}}",
                              turn, "[{quad: 2}, {quad: 4}, {quad: 6}, {quad: 8}]"));
        const Ref<Object> shadow = Scene::Find("ShadowRoot/Crate_Shadow");
        EXPECT_EQ(shadow->GetComponent<MeshRenderer>()->GetMesh().HalfSize().x, quarter + 1) << turn;
        caster->SetPosition({1, 2, 0});
        RunFrames();
        EXPECT_EQ(shadow->Position(), Vec3(1, 2, 0));
        caster->Destroy();
        RunFrames(2);
        EXPECT_FALSE(shadow);
    }
}

TEST_F(LookTest, ATrailIsSolidOnceItIsALineAndGoesWithWhatItFollows) {
    const Ref<Object> runner =
        Spawn("children: [{TrailRenderer: {time: 5}, TrailBuildColldier: {}, FullFollowAndDestroy: {}}]");
    const auto edge = runner->GetComponentInChildren<EdgeCollider>();
    RunFrames();
    EXPECT_FALSE(edge->IsEnabled());

    for (int frame = 0; frame < 4; ++frame) {
        runner->Translate(kRight);
        RunFrames();
    }
    EXPECT_TRUE(edge->IsEnabled());
    EXPECT_EQ(edge->Owner().Position(), runner->Position());
    // The points are local to the collider's owner. The last one is the tail, which may be one
    // step of 1 away from the start at x = 0.
    EXPECT_NEAR(edge->Owner().ToWorld(ToVec3(edge->Points().back())).x, 0.0f, 1.01f);

    runner->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(edge);
}

TEST_F(LookTest, AShieldDrawsParticlesInAndThrowsThemOut) {
    const Ref<Object> shield = Spawn(R"(
MeshRenderer: {}
ParticleSystem: {speed: 4, life: 9, shape: {radius: 3}}
SeekparticleController: {spawnParticle: true, particleCount: 5, shieldRenderer: .})");
    const auto controller = shield->GetComponent<SeekparticleController>();
    const auto particles = shield->GetComponent<ParticleSystem>();
    controller->Release();
    controller->Seek();
    controller->Seek();
    RunFor(0.2);
    // Three calls send 5 particles apiece, and with a life of 9 none is gone yet. The speed ends
    // at -4, so a second Seek must not flip its sign again.
    EXPECT_EQ(particles->ParticleCount(), 15);
    EXPECT_EQ(particles->StartSpeed(), -4.0f);
    EXPECT_EQ(particles->Shape().radius, 3.0f);
    EXPECT_EQ(shield->GetComponent<MeshRenderer>()->Values().GetFloat("_RedState"), 1.0f);
}

using EffectsInGameTest = GameTest;

// The alias gives these tests a suite of their own on the GameTest fixture. The second round shows
// that an effect handed out after an earlier one has switched itself off starts with particles and
// lasts as long.
TEST_F(EffectsInGameTest, APooledEffectPlaysItsWholeLifeEachTime) {
    OpenScene("Dev/Empty");
    for (int use = 0; use < 2; ++use) {
        const Ref<Object> effect = Vexa::App::Resource().Create("Particle", "AddProp");
        RunFrames(2);
        EXPECT_GT(effect->GetComponent<ParticleSystem>()->ParticleCount(), 0);
        RunFor(0.5);
        EXPECT_TRUE(effect->IsActive());
        RunFor(0.2);
        EXPECT_FALSE(effect->IsActive());
    }
}

// An error in a shader or a timeline is logged, which fails the test.
TEST_F(EffectsInGameTest, TheShowOfEffectsRuns) {
    OpenScene("Dev/Effects");
    RunFor(4.5);
    EXPECT_TRUE(Scene::Find("Posts"));
    Graphics::Draw();
}

}  // namespace
