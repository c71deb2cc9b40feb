/*
 * Has the pilot play levels written here, and checks that it wins without a death or that its
 * failure tells why. A row of kTrials goes to StartLevel as a scene with its rules, chapter and
 * ball, and WinLevel then plays it with the fixture's finger. Scenes are made by adding YAML
 * entries to shared layouts, so those must end in a line break.
 */
#include "drive/pilot/Battles.h"
#include "support/LevelTest.h"

namespace {

// Two rooms, joined by a passage 3 wide through the origin.
const std::string kTwoRooms = R"(
- use: Level/Arena
  with: {outline: [[-5, -9], [5, -9], [5, -4], [1.5, -4], [1.5, 4], [5, 4], [5, 9], [-5, 9], [-5, 4], [-1.5, 4], [-1.5, -4], [-5, -4]]}
- {use: Level/Goal, at: [3, 7]}
)";
// There is no Goal here, so its trials need KillAll rules rather than the default.
const std::string kGunners = R"(
- use: Level/Arena
- {use: Level/Wall, at: [0, -1]}
- {use: Enemy/FanTurret, at: [-3, 6]}
- {use: Enemy/Sniper, at: [3, 6]}
- {use: Enemy/Walker, at: [3, 1]}
)";
// Each launcher throws the ball only as far as the next.
const std::string kLaunchers = R"(
- {use: Level/Island, at: [0, -6], scale: 1.5}
- {use: Mechanism/Cannon, at: [1, -5], with: {seconds: 0.7}}
- {use: Mechanism/SlowBarrel, at: [-3, 4], with: {seconds: 0.5}}
- {use: Mechanism/SwingCannon, at: [3, 12], with: {seconds: 0.7}}
- {use: Level/Island, at: [0, 24], scale: 1.5}
- {use: Level/Goal, at: [0, 25]}
)";
constexpr const char* kArrive = "{_passMode: Arrive}";
constexpr const char* kKillAll = "{_passMode: KillAll}";

struct Trial {
    // Becomes part of a test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string objects;
    const char* rules = kArrive;
    int chapter = 2;
    int ball = 1;
};

// Stays below the layouts, as objects in one file are initialised in the order they are defined. A
// plate at [3, -6] is in the lower room, where the ball starts, and a wall of length 3 spans the
// passage from -1.5 to 1.5.
const Trial kTrials[] = {
    {"DoorWithAPlate", kTwoRooms + "- {use: Mechanism/Door, with: {plate: [3, -6]}}\n"},
    {"BricksAndAOneWayWall",
     kTwoRooms + "- {use: Mechanism/BrickRow, at: [0, 2]}\n- {use: Mechanism/OneWayWall, with: {length: 3}}\n"},
    {"SawAndHammer", kTwoRooms + "- {use: Mechanism/SawPath, at: [0, -2], with: {points: [[-1, 0], [1, 0]]}}\n"
                                 "- {use: Mechanism/Hammer, at: [0, 2]}\n"},
    {"DoorsWithTheBallThatCutsThrough",
     kTwoRooms + "- {use: Mechanism/Door, with: {plate: [3, -6]}}\n- {use: Mechanism/OneWayWall, at: [0, 3]}\n",
     kArrive, 2, 16},
    {"TimeWall", kTwoRooms + "- {use: Mechanism/TimeWall}\n"},
    {"Pit", kGunners + "- {use: Level/Pit, at: [0, -4]}\n", "{_passMode: KillAll, _hasCliff: true}"},
    {"Launchers", kLaunchers, "{_passMode: Arrive, _hasCliff: true}"},
    {"Snake", "- use: Level/Arena\n- {use: Enemy/Snake, at: [0, 7], with: {segments: 3}}\n", kKillAll},
    {"Rebound", "- use: Level/Arena\n- {use: Enemy/Drone}\n- {use: Enemy/Patrol, at: [0, 5]}\n", kKillAll, 1004},
    {"SpikesUnderAWall", kTwoRooms + "- use: Level/Wall\n- {use: Enemy/Drone, at: [0, 2]}\n",
     "{_passMode: KillAll, _playerMode: C_Rob_Lucker}"},
    {"Robot", kGunners, "{_passMode: KillAll, _playerMode: Rob_Shoot}"},
};

class PilotTest : public LevelTest {
protected:
    // A win gives a text that no search below finds, so the test fails and prints it. Other kinds
    // of exception pass through.
    std::string FailureOfWin() {
        try {
            drive::WinLevel(Finger());
        } catch (const drive::Failure& failure) {
            return failure.what();
        }
        return "no failure";
    }
};

class PilotTrial : public PilotTest, public testing::WithParamInterface<Trial> {};

TEST_P(PilotTrial, IsWonWithoutADeath) {
    StartLevel(
        GetParam().objects,
        {.rules = GetParam().rules, .chapter = GetParam().chapter, .ball = GetParam().ball, .start = {0.0f, -7.5f}});
    // Comparing the list, not its length, prints what killed the ball when this fails.
    EXPECT_EQ(drive::WinLevel(Finger()).deaths, std::vector<std::string>());
    EXPECT_TRUE(Vexa::App::Battle().IsSuccess());
}

INSTANTIATE_TEST_SUITE_P(Pilot, PilotTrial, testing::ValuesIn(kTrials),
                         [](const auto& trial) { return trial.param.name; });

TEST_F(PilotTest, SaysWhatItCannotReach) {
    // With no position given, the wall stands in the passage at the origin and shuts off the Goal
    // in the upper room.
    StartLevel(kTwoRooms + "- use: Level/Wall\n", {.start = {0.0f, -7.5f}});
    const std::string failure = FailureOfWin();
    EXPECT_NE(failure.find("going for Goal (3.0, 7.0), to which it sees no way"), std::string::npos) << failure;
}

TEST_F(PilotTest, SpendsItsLivesAndSaysWhatTookThem) {
    // The floor reaches 1 beyond the rooms on each side, 6 against 5 and 10 against 9, so no spot
    // is free of it.
    StartLevel(kTwoRooms +
                   "- {use: Mechanism/HotFloor, with: {outline: [[-6, -10], [6, -10], [6, 10], [-6, 10]]}}\n"
                   "- {use: Level/Wall}\n",
               {.start = {0.0f, -7.5f}});
    const std::string failure = FailureOfWin();
    EXPECT_NE(failure.find("killed by HotFloor"), std::string::npos) << failure;
}

}  // namespace
