/*
 * Drives the development scenes and tools with keys, taps and stick moves, and checks what they
 * leave in the scene, the log, the preferences or the data folder. The fixture turns development
 * mode on before the engine starts. A test then opens a Dev scene, lets game time run until things
 * have settled, sends its input and reads the objects by their paths. Input only takes effect
 * while frames run, which is why the helpers for it run some themselves. The drawing helpers are
 * checked without the engine, on the lines that they record.
 */
#include <gmock/gmock.h>

#include "app/Launch.h"
#include "devtools/GizmosUtility.h"
#include "devtools/prototypes/CharacterMovement.h"
#include "devtools/prototypes/TestScene.h"
#include "devtools/prototypes/TileSet.h"
#include "devtools/tools/FileSearch.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/ui/UIManager.h"
#include "level/effects/GlitchEffect.h"
#include "support/LevelTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Vexa::App;

namespace {

// Allows for rounding with a hundredth of a unit, for points in the plane and in space alike.
MATCHER_P(IsAt, point, "") {
    return Distance(arg, point) < 0.01f;
}

TEST(GizmosUtility, DrawsShapesAndKeepsTheColour) {
    using namespace GizmosUtility;
    // Returns where each drawn line ends, in drawing order. On the way it checks that the lines
    // have the requested colour and that the colour set before is back afterwards.
    const auto ends = [](const std::function<void(Gizmos&)>& draw) {
        Gizmos gizmos;
        draw(gizmos);
        EXPECT_EQ(gizmos.GetColor(), kWhite);
        std::vector<Vec3> points;
        for (const Gizmos::Segment& line : gizmos.Segments()) {
            EXPECT_EQ(line.color, kBlack);
            points.push_back(line.to);
        }
        return points;
    };

    // A circle cannot have -1 sides, so it is drawn with the fewest possible, three. With radius 2
    // the first corner lies at 120 degrees, (-1, 1.73), and the depth of 3 is kept.
    EXPECT_THAT(ends([](Gizmos& g) {
                    DrawCircle2D(g, {0, 0, 3}, 2, kBlack, -1);
                }),
                ElementsAre(IsAt(Vec3(-1, 1.73f, 3)), IsAt(Vec3(-1, -1.73f, 3)), IsAt(Vec3(2, 0, 3))));
    EXPECT_THAT(ends([](Gizmos& g) {
                    DrawSector2D(g, {0, 0, 3}, 1, kBlack, 4, 540, 90);
                }),
                ElementsAre(IsAt(kRight), IsAt(kUp), IsAt(-kRight), IsAt(Vec3(0, 0, 3))));

    const auto box = [&](int direction) {
        return ends([=](Gizmos& g) {
            DrawCubeArrow2D(g, {2, 0, 0}, TurnZ(90), {2, 1}, {2, 4}, kRight, direction, kBlack);
        });
    };
    // Direction 5 draws the box alone, four lines. Directions 1 and 4 add a fifth, which ends at
    // the middle of the left and of the lower edge.
    EXPECT_THAT(box(5),
                ElementsAre(IsAt(Vec3(-1, 4, 0)), IsAt(Vec3(3, 4, 0)), IsAt(Vec3(3, 0, 0)), IsAt(Vec3(-1, 0, 0))));
    EXPECT_THAT(box(1).at(4), IsAt(Vec3(-1, 2, 0)));
    EXPECT_THAT(box(4).at(4), IsAt(Vec3(1, 0, 0)));
}

class Devtools : public LevelTest {
protected:
    // The constructor runs before SetUp, so the engine already starts in development mode.
    Devtools() { platformInfo.isDevMode = true; }

    // The object must exist, as the result of the search is used without a check.
    static Object& The(std::string_view path) { return *Scene::Find(path); }

    void Type(Key key) { Finger().TypeKey(key); }
    void Hold(Key key, double seconds) {
        platform->Send(KeyEvent{key, true});
        RunFor(seconds);
        platform->Send(KeyEvent{key, false});
        // The release is seen only when a frame runs; without this the key would still count as
        // held in the next step.
        RunFrames();
    }

    // The names of the pictures in the data folder.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> names = FileSearch::search(platformInfo.dataFolder, "*.png");
        // Cuts the folder and the slash after it, so that a picture in a subfolder reads as
        // a/2.png.
        for (std::string& name : names) name.erase(0, platformInfo.dataFolder.size() + 1);
        return names;
    }
};

TEST_F(Devtools, AnUnknownSceneIsRefusedWithTheListOfDevelopmentScenes) {
    GameOptions options;
    options.scene = "Studio";
    // The name is refused without its Dev/ prefix. The commas on both sides show that the message
    // gives the full list and not just one suggestion.
    EXPECT_THAT([&] { StartGame(options); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(", Dev/Studio, ")));
}

TEST_F(Devtools, F3SwitchesTheGizmosOnAndOff) {
    OpenScene("Dev/Tilt");
    Spawn("particleSize: {hitRange: 1, drawGizmos: true}");
    RunFor(1.0);
    // A point on the circle of radius 1 around the origin, turned into a pixel, where the green of
    // the gizmo shows.
    const Vec2 onTheCircle = ToVec2(Camera::Main()->WorldToScreen(kRight));
    for (const bool areShown : {true, false}) {
        Type(Key::F3);
        EXPECT_EQ(Graphics::Capture().At(onTheCircle).g > 0.5f, areShown);
    }
}

TEST_F(Devtools, FileSearchListsAFoldersFilesBeforeThoseBelowIt) {
    // z.png.txt must not match, since the pattern covers the whole name. Sorting by name alone
    // would put a/b/1.png first.
    for (const char* name : {"/a/b/1.png", "/a/2.png", "/z.png", "/z.png.txt"})
        ASSERT_TRUE(files::WriteAtomically(platformInfo.dataFolder + name, ""));
    EXPECT_THAT(Pictures(), ElementsAre("z.png", "a/2.png", "a/b/1.png"));
}

TEST_F(Devtools, ScreenshotsAreNumberedAcrossRunsAndNeedDevelopmentMode) {
    // The run in the middle has development mode off: C takes no picture there and leaves the
    // hint. The third run goes on with number 1, because picture 0 of the first run is still in
    // the folder.
    for (const bool isDevMode : {true, false, true}) {
        platformInfo.isDevMode = isDevMode;
        Relaunch();
        OpenScene("Dev/Studio");
        Type(Key::C);
        EXPECT_EQ(!Scene::Find("Hint"), isDevMode);
    }
    EXPECT_THAT(Pictures(), ElementsAre("screenShot0.png", "screenShot1.png"));
    Type(Key::H);
    EXPECT_TRUE(Scene::Find("Hint"));
}

TEST_F(Devtools, TheStudioCutsBetweenCamerasScansAndStopsTime) {
    OpenScene("Dev/Studio");
    EXPECT_FALSE(The("Rig").Find("Spare"));
    const auto isGlitching = [] { return Camera::Main()->GetComponent<GlitchEffect>()->IsEnabled(); };
    Type(Key::Digit9);
    EXPECT_EQ(Camera::Main()->Owner().Name(), "Far");
    EXPECT_FALSE(isGlitching());
    // Q only arms the glitch; it shows with the next cut.
    Type(Key::Q);
    Type(Key::Digit2);
    EXPECT_EQ(Camera::Main()->Owner().Name(), "Above");
    EXPECT_TRUE(isGlitching());

    // A reference to the live values, so each read below sees the current radius.
    const ShaderValues& scan = The("Set").GetComponent<Renderer>()->GetMaterial()->Values();
    for (const Key stop : {Key::A, Key::D}) {
        // The radius grows by about 10 a second, and the tolerance covers the length of a few
        // frames. A new press of A, or D, puts it back to 0.
        Hold(Key::A, 0.5);
        EXPECT_NEAR(scan.GetFloat("_Radius"), 5.0f, 0.4f);
        Hold(stop, 0.1);
        EXPECT_EQ(scan.GetFloat("_Radius"), 0.0f);
    }

    for (const float scale : {0.0f, 1.0f}) {
        Type(Key::S);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(Devtools, TheTrailIsPhotographedOnceEachTimeItsClockRunsOut) {
    OpenScene("Dev/TrailShot");
    RunFor(5.0);
    // The scene has stopped time by now, yet RunFor still runs its frames.
    EXPECT_EQ(Time::Scale(), 0.0f);
    // R stays down for the whole 1.5 seconds but no more than one picture is taken; the second
    // needs the clock to run out again.
    Hold(Key::R, 1.5);
    EXPECT_THAT(Pictures(), ElementsAre("trail0.png"));
    RunFor(1.0);
    EXPECT_THAT(Pictures(), ElementsAre("trail0.png", "trail1.png"));
}

TEST_F(Devtools, ThePickerGivesTheBallASkillAndTheTestSkillLastsThreeWalls) {
    OpenScene("Dev/SkillPicker");
    ASSERT_TRUE(RunUntil([] { return App::Battle().IsLevelPlaying(); }));
    RunFor(1.0);
    Tap("Picker/SpeedUp");
    EXPECT_THAT(Ball().GetSkillNames(), Contains("SpeedUp"));

    // Drags the row of buttons far to the left and lets it come to rest, so that the tap below
    // finds TestSkill.
    Play("press 500 910 \n move 400 910 \n move -2000 910 \n wait 0.2 \n release \n wait 2");
    Tap("Picker/TestSkill");
    EXPECT_FALSE(Scene::Find("Buttons")->Find("TestSkill")->IsActive());

    // The kill is announced by hand, which spares the test a real fight: the skill only listens to
    // the event.
    App::Event().Call(EventNames::Game::EnemyDie, Vec3(0.0f), Vexa::Data::DamageType::Hit);
    EXPECT_TRUE(WasLogged("TestSkill OnRoleKillEnemy"));
    Steer({1, 0});
    // The second of three walls leaves the skill on the ball; the third takes it away.
    ASSERT_TRUE(RunUntil([this] { return WasLogged("TestSkill OnHitWall:Walls=>3:2"); }));
    EXPECT_THAT(Ball().GetSkillNames(), Contains("TestSkill"));
    ASSERT_TRUE(RunUntil([this] { return WasLogged("TestSkill OnHitWall:Walls=>3:3"); }));
    EXPECT_THAT(Ball().GetSkillNames(), testing::Not(Contains("TestSkill")));
}

TEST_F(Devtools, ProbesAskLogAndClearTheirScaffolding) {
    OpenScene("Dev/Probes");
    ASSERT_EQ(The("Scaffolding").ChildCount(), 1);
    EXPECT_EQ(The("Scaffolding").Child(0)->Name(), "Kept");
    const Object& sparks = The("Sparks");
    Tap("ShowSparks");
    EXPECT_FALSE(sparks.IsActive());

    for (const std::string answer : {"Yes", "No"}) {
        Play("tap Ask \n until panel MessagePanel \n tap MessagePanel/" + answer + "\n wait 1");
        EXPECT_TRUE(TakeError(answer + "按钮点击"));
        EXPECT_FALSE(App::UI().GetTopPanel());
    }

    // Times are stored in seconds under chapter and level, so 65.5 is logged as 01 : 05.50.
    Preferences::SetFloat("1-1", 65.5f);
    Preferences::SetFloat("1-2", 75.25f);
    Preferences::SetFloat("1-110", 600.0f);
    Play("tap LogTimes \n wait 0.1");
    for (const char* line : {"1-1time : 01 : 05.50", "1-2time : 01 : 15", "1-110time : 10 : 00.00"})
        EXPECT_TRUE(TakeError(line)) << line;
    // Levels without a stored time are logged as zero. With 1, 2 and 110 checked above, this takes
    // the lines of all the others.
    for (int level = 3; level < 110; ++level) EXPECT_TRUE(TakeError(fmt::format("1-{}time : 00 : 00.00", level)));
}

TEST_F(Devtools, TheEndlessLevelsChunksJoinAndAreTrimmed) {
    OpenScene("Dev/Endless");
    // A reference, because the list changes while the runner climbs and the checks below must
    // follow it.
    const auto& chunks = The("Shaft").GetComponent<TestScene>()->Chunks();
    RunFor(3.0);
    EXPECT_EQ(The("Runner").Position().y, 0.0f);
    EXPECT_EQ(chunks.size(), 4u);

    // The checks run with every frame until the height of 66 is reached, so a gap that lasts for a
    // single frame is caught too. The runner must stay above the start of the lowest chunk, or the
    // trimming has removed the ground beneath it.
    EXPECT_TRUE(RunUntil([&] {
        for (std::size_t i = 1; i < chunks.size(); ++i)
            EXPECT_THAT(chunks[i]->StartPoint().Position(), IsAt(chunks[i - 1]->StopPoint().Position()));
        const float y = The("Runner").Position().y;
        EXPECT_GT(y, chunks.front()->StartPoint().Position().y);
        return y > 66.0f;
    }));
    EXPECT_EQ(chunks.front()->Index(), 4);
    EXPECT_EQ(chunks.back()->Index(), 8);
    EXPECT_EQ(chunks.back()->Owner().Name(), "Last");
    // A trimmed chunk must also leave the scene; otherwise more of them would be found here than
    // the list holds.
    EXPECT_EQ(Scene::FindComponents<TestScene_Prefab>().size(), chunks.size());
}

TEST_F(Devtools, TheCrowdFollowsItsTargetWithoutBunchingUp) {
    OpenScene("Dev/Crowd");
    RunFor(20.0);
    const std::vector<Ref<Object>> birds = The("Flock").Children();
    float spread = 0.0f;
    for (const Ref<Object>& bird : birds) {
        EXPECT_LT(Distance(bird->Position(), The("Target").Position()), 10.0f);
        // Adds up to the mean distance from the first bird, which is near 0 if they all sit on one
        // spot.
        spread += Distance(bird->Position(), birds.front()->Position()) / static_cast<float>(birds.size());
    }
    EXPECT_GT(spread, 1.0f);
}

TEST_F(Devtools, EachPatternOfNeighboursHasItsTile) {
    OpenScene("Dev/Tiles");
    const TileSet& set = *Scene::FindComponent<TileSet>();
    const std::string byUpAndDown[2][2] = {{"Hover", "Floor"}, {"Ceiling", "Wall"}};
    const std::string byLeftAndRight[2][2] = {{"Block", "Corner_L"}, {"Corner_R", "Piece"}};
    // Each bit is one neighbour. For 12, right and down are set, which gives Floor and Corner_L,
    // so the tile is FloorCorner_L.
    for (int sides = 0; sides < 16; ++sides) {
        const bool up = sides & 1, left = sides & 2, right = sides & 4, down = sides & 8;
        EXPECT_EQ(set.SpawnTile(up, left, right, down)->Name(), byUpAndDown[up][down] + byLeftAndRight[left][right]);
    }
    EXPECT_FALSE(set.SpawnBackground(4));
    EXPECT_NEAR(set.SpawnNextSpecial(1)->Euler().z, 45.0f, 0.01f);

    // A set without any tiles says that it is not valid and answers null instead of failing.
    const Ref<TileSet> empty = Spawn("TileSet: {}")->GetComponent<TileSet>();
    EXPECT_FALSE(empty->Valid());
    EXPECT_FALSE(empty->SpawnNextSpecial(0));
}

TEST_F(Devtools, ThePlaneTipsWithTheKeysAndSettlesBack) {
    OpenScene("Dev/Tilt");
    // Sent directly, because Hold would release Up before Right is pressed, and both have to be
    // down together.
    platform->Send(KeyEvent{Key::Up, true});
    Hold(Key::Right, 5.0);
    // The tilt stops at 10 degrees on either axis; 350 is -10 counted from 0 to 360.
    EXPECT_THAT(The("Board").Euler(), IsAt(Vec3(10, 350, 0)));
    // Its only purpose is the release at the end, which lets go of the Up key held since the
    // start.
    Hold(Key::Up, 0.1);
    RunFor(5.0);
    // The direction is compared and not the angles, since an angle close to 0 may also read as
    // almost 360.
    EXPECT_THAT(The("Board").Forward(), IsAt(kForward));
}

TEST_F(Devtools, TheTestBallFollowsTheStickThroughTheLoggingZone) {
    OpenScene("Dev/TestBall");
    RunFor(1.0);
    const Rigidbody& body = *The("Ball").GetComponent<Rigidbody>();
    Aim({0, 1});
    EXPECT_THAT(body.Velocity(), IsAt(Vec2(0, 6)));
    EXPECT_TRUE(RunUntil([this] { return WasLogged("Enter > Ball") && WasLogged("Exit > Ball"); }));
    LetGo();
    EXPECT_EQ(body.Velocity(), Vec2(0.0f));
}

TEST_F(Devtools, TheLaunchedBallIsAimedInSlowMotionAndHeatsOncePerLaunch) {
    OpenScene("Dev/LaunchedBall");
    RunFor(1.0);
    const Rigidbody& body = *The("Ball").GetComponent<Rigidbody>();
    // A push of 0.2 is too weak to aim with: the ball stays put and time keeps its normal speed.
    Steer({0.2f, 0});
    RunFor(0.1);
    EXPECT_EQ(body.Velocity(), Vec2(0.0f));
    EXPECT_EQ(Time::Scale(), 1.0f);

    Aim({0, 0});
    Aim({1, 0});
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // The line runs from the ball to the wall at 5 and bounces back to 3.5.
    const std::vector<Vec3> line = The("Ball/Aim").GetComponent<LineRenderer>()->Points();
    ASSERT_EQ(line.size(), 3u);
    EXPECT_NEAR(line[1].x, 5.0f, 0.05f);
    EXPECT_NEAR(line[2].x, 3.5f, 0.05f);

    // Each launch starts at 10 and heats up once to 12. The second round shows that the speed
    // starts over instead of adding up.
    for (int launch = 0; launch < 2; ++launch) {
        Steer({1, 0});
        EXPECT_THAT(body.Velocity(), IsAt(Vec2(10, 0)));
        RunFor(3.0);
        EXPECT_NEAR(Length(body.Velocity()), 12.0f, 0.01f);
        EXPECT_EQ(Graphics::Globals().GetFloat("BallState"), 1.0f);
    }
}

TEST_F(Devtools, TheCharacterWalksJumpsLandsAndWins) {
    OpenScene("Dev/Platformer");
    Object& hero = The("Hero");
    const CharacterMovement& movement = *hero.GetComponent<CharacterMovement>();
    RunFor(0.5);
    EXPECT_THAT(hero.Position(), IsAt(Vec3(-3.5f, -7.05f, 0)));

    // Over the step, up the ramp and against the wall.
    Hold(Key::Right, 2.5);
    RunFor(0.5);
    // One unit above the starting height and against the wall, so walking on changes nothing.
    const Vec3 corner(4.05f, -6.05f, 0);
    EXPECT_THAT(hero.Position(), IsAt(corner));

    Hold(Key::Space, 0.8);
    EXPECT_FALSE(movement.IsOnGround());
    EXPECT_NEAR(hero.Position().y - corner.y, 4.15f, 0.15f);
    EXPECT_TRUE(RunUntil([&] { return movement.IsOnGround(); }));
    // Coming down on the same spot shows that the jump neither drifts nor sinks into the ramp.
    EXPECT_THAT(hero.Position(), IsAt(corner));

    EXPECT_FALSE(Scene::Find("Won"));
    // Put close to the goal by hand, because the way there is not what is checked; the last steps
    // are walked so that the hero really enters it.
    hero.SetPosition({4.0f, 4.0f, 0.0f});
    Hold(Key::Left, 0.3);
    EXPECT_TRUE(Scene::Find("Won"));
}

}  // namespace
