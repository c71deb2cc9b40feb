// Falls into the pits of a level with cliffs, the same for the ball and the robot but for what each announces.
#include "framework/time/TimeManager.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;

namespace {

struct Role {
    const char* name;
    const char* playerMode;
    float gravity;  // what its template sets, in units per second squared
    // Only the ball tells the level that it has left the floor, and that it has hit the bottom of the pit.
    bool announces;
};

const Role kBall{"Ball", "Ball", 26.0f, true};
const Role kRobot{"Robot", "Rob_Shoot", 9.0f, false};

constexpr float kPitDepth = 10.0f;

class PitFallTest : public LevelTest, public testing::WithParamInterface<Role> {
protected:
    // An island 6 wide around the start point, and `objects`.
    void Start(const std::string& objects = "") {
        StartLevel(
            "- {use: Level/Island, with: {outline: [[-3, -3], [3, -3], [3, 3], [-3, 3]]}}\n" + objects,
            {.rules = fmt::format("{{_passMode: Arrive, _hasCliff: true, _playerMode: {}}}", GetParam().playerMode)});
        ASSERT_TRUE(RunUntil([] { return Player().enableInput(); }));  // The robot drops in first.
        ForgetEvents();
    }

    // Sends it along +x until it leaves the floor, which takes the stick away, and lets go.
    void GoOverTheEdge() {
        const bool isBall = Player().CurrentIsRole();
        Aim({1, 0});
        if (isBall) LetGo();  // The ball goes once it is let go, the robot while the stick is held.
        ASSERT_TRUE(RunUntil([] { return !Player().enableInput(); }, 3));
        leftGround = Time::Now();
        if (!isBall) LetGo();
    }

    void DieAndRevive() {
        ASSERT_TRUE(RunUntil(IsPlayerDead, 2));
        Play("until panel DeadPanel \n tap DeadPanel/Video");
        ASSERT_TRUE(RunUntil([] { return Current().IsActive() && Player().enableInput(); }));
    }

    static Object& Current() { return Player().current()->gameObject(); }

    double leftGround = 0.0;  // game seconds
};

TEST_P(PitFallTest, OverTheEdgeTheStickGoesDeadAndASecondLaterThePitKills) {
    Start();
    GoOverTheEdge();
    const std::size_t announcements = GetParam().announces ? 1 : 0;
    EXPECT_EQ(Raised(EventNames::Player::RoleGroundState).size(), announcements);
    EXPECT_EQ(Raised(EventNames::Player::RoleDropState).size(), announcements);
    if (GetParam().announces) {
        EXPECT_FALSE(std::get<bool>(Raised(EventNames::Player::RoleGroundState)[0].at(0)));
        EXPECT_TRUE(std::get<bool>(Raised(EventNames::Player::RoleDropState)[0].at(0)));
    }
    EXPECT_FALSE(App::Time().IsBulletTime());

    ASSERT_TRUE(RunUntil([this] { return !Raised(EventNames::Player::RoleDie).empty(); }, 2));
    EXPECT_NEAR(Time::Now() - leftGround, 1.0, 0.02);
    EXPECT_EQ(std::get<std::string>(Raised(EventNames::Player::RoleDie)[0].at(0)), "Hit");
    EXPECT_FALSE(Player().enableInput());
}

// Its fall starts from rest, the robot's too, after a drop-in that has brought it down from the sky onto the floor.
TEST_P(PitFallTest, ItSinksFromRestToTheBottomOfThePitWhereOnlyTheBallAnnouncesItsLanding) {
    Start();
    GoOverTheEdge();
    Player().SetInjured(false);
    RunFor(0.5);
    // It sank in the frame it left, too.
    const auto falling = static_cast<float>(Time::Now() - leftGround + Time::Delta());
    const float sunk = 0.5f * GetParam().gravity * falling * falling;
    EXPECT_NEAR(Current().Position().z, sunk, 0.05f * sunk);

    RunFor(2);
    EXPECT_EQ(Current().Position().z, kPitDepth);
    const auto landings = Raised(EventNames::Player::HitGround);
    ASSERT_EQ(landings.size(), GetParam().announces ? 1u : 0u);
    for (const auto& landing : landings) EXPECT_EQ(std::get<Vec3>(landing.at(0)).z, kPitDepth);
}

TEST_P(PitFallTest, ARevivedFallIsBackAtTheLastSafePointAndOtherDeathsWhereTheyHappened) {
    // Something lies within two radii of the way from 0.8 to 2.2 out.
    Start("- {layer: default, at: [1.5, 0.9], BoxCollider: {size: [0.2, 0.2], isTrigger: true}}\n");
    GoOverTheEdge();
    DieAndRevive();
    EXPECT_LT(Distance(Current().Position(), Vec3(0.8f, 0, 0)), 0.25f);

    Steer({0, -1});
    RunFor(0.1);
    const Vec3 shot = Current().Position();
    Player().Injured(kLethalDamage, Vexa::Data::DamageType::Bullet);
    DieAndRevive();
    EXPECT_EQ(ToVec2(Current().Position()), ToVec2(shot));
}

// The sides of a pit, or a wall pushing on it, may carry a falling role over floor. The fall goes on, but the floor
// is as safe as any, and the revive stands on it in the play plane.
TEST_P(PitFallTest, SafeFloorReachedInTheFallIsWhereTheReviveStands) {
    Start("- {use: Level/Island, at: [20, 0], with: {outline: [[-3, -3], [3, -3], [3, 3], [-3, 3]]}}\n");
    GoOverTheEdge();
    RunFor(0.2);
    Current().SetPosition2D({20, 0});
    Player().current()->StopMove();
    RunFrames(3);
    EXPECT_GT(Current().Position().z, 0.0f) << "it sinks on";
    DieAndRevive();
    EXPECT_LT(Distance(Current().Position(), Vec3(20, 0, 0)), 0.25f);
    EXPECT_EQ(Current().Position().z, 0.0f) << "in the play plane";
}

INSTANTIATE_TEST_SUITE_P(, PitFallTest, testing::Values(kBall, kRobot),
                         [](const testing::TestParamInfo<Role>& info) { return info.param.name; });

}  // namespace
