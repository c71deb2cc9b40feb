// The player's side of a level: its controllers, its health, its power and its skills.
#include "data/DataManager.h"
#include "engine/scene/Scene.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

// The tests compare the events raised since the last ForgetEvents, so each one clears the record
// after its setup and before the step it measures.
class PlayerTest : public LevelTest {
protected:
    // AddHp takes a difference, so going from 1 to 3 adds 2. That change can raise events of its
    // own, which is why the caller forgets events afterwards.
    static void SetHp(int hp) { Player().Info().AddHp(hp - Player().Info().HP()); }

    // The first argument of each.
    template <class... Args>
    std::vector<int> Changes(Vexa::Data::EventName<int, Args...> event) const {
        std::vector<int> changes;
        for (const EventArguments& arguments : Raised(event)) changes.push_back(std::get<int>(arguments.at(0)));
        return changes;
    }

    std::vector<std::string> SkillChanges() const {
        std::vector<std::string> changes;
        for (const EventArguments& arguments : Raised(EventNames::Player::Skill))
            changes.push_back((std::get<bool>(arguments.at(0)) ? "+" : "-") + std::get<std::string>(arguments.at(1)));
        return changes;
    }
};

TEST_F(PlayerTest, ADamageTakesNoMoreThanIsLeftAndTheRoleHearsOfItsDeathBeforeItGoes) {
    StartLevel(Room());
    SetHp(3);
    ForgetEvents();
    // A damage of 0 is still announced, with a change of 0 in both events, but it must not count
    // as a death.
    Player().Injured(0, DamageType::Bullet);
    EXPECT_EQ(Changes(EventNames::Player::RoleDamaged), std::vector{0});
    EXPECT_EQ(Changes(EventNames::Player::Hp), std::vector{0});
    EXPECT_TRUE(Raised(EventNames::Player::RoleDie).empty());

    // The handler notes whether the ball is still active at the moment it hears of the death.
    // After the call the ball is inactive, so the two checks together fix the order.
    bool wasShownAtDeath = false;
    Ball().onDied.Add(&Ball(), [&](DamageType) { wasShownAtDeath = Ball().Owner().IsActive(); });
    // Five damage against three health stops at 0, and both events carry the -3 really lost, not
    // -5.
    Player().Injured(5, DamageType::Laser);
    EXPECT_EQ(Player().Info().HP(), 0);
    EXPECT_EQ(Changes(EventNames::Player::RoleDamaged), (std::vector{0, -3}));
    EXPECT_EQ(Changes(EventNames::Player::Hp), (std::vector{0, -3}));
    EXPECT_TRUE(wasShownAtDeath);
    EXPECT_FALSE(Ball().Owner().IsActive());
    ASSERT_EQ(Raised(EventNames::Player::RoleDie).size(), 1u);
    EXPECT_EQ(std::get<std::string>(Raised(EventNames::Player::RoleDie)[0].at(0)), "Laser");
}

TEST_F(PlayerTest, EachSteerSpendsOnePowerUntilItIsGoneAndARefillGivesItAllBack) {
    StartLevel(Room());
    Vexa::Data::RoleInfo& role = Player().Info();
    ForgetEvents();
    // Three uses bring 9999 down to 9996. A use of -1 then gives 9999 rather than 9997, so a
    // negative amount means a full refill. Three uses and one refill make the four events.
    for (int steer = 0; steer < 3; ++steer) role.UsePower(1);
    EXPECT_EQ(role.CurrentSurplusPower(), 9996);
    role.UsePower(-1);
    EXPECT_EQ(role.CurrentSurplusPower(), 9999);
    EXPECT_EQ(Raised(EventNames::Game::RolePowerChange).size(), 4u);

    role.ClearPower();
    ForgetEvents();
    // Spending from an empty store neither goes below 0 nor raises the event.
    role.UsePower(5);
    EXPECT_EQ(role.CurrentSurplusPower(), 0);
    EXPECT_TRUE(Raised(EventNames::Game::RolePowerChange).empty());

    // Without power the stick still steers, but time no longer slows while it is held.
    Aim({0, 1});
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(PlayerTest, ANewBallTakesAwayEverySkillAndDealsTheStandardOnesAgain) {
    StartLevel(Room());
    // The search needs a ball with a skill of its own, so that the skill can be told from the
    // three standard ones.
    int other = 2;
    while (App::Data().LoadRole(other)->SkillName.empty()) ++other;
    const std::string own = App::Data().LoadRole(other)->SkillName;
    const std::vector<std::string> before = Ball().Info().Skills();
    // UpdateRole announces the removals through the Skill event but does not call onRemoveSkill
    // for them, so this count has to stay 0.
    int removedOneByOne = 0;
    Ball().onRemoveSkill.Add(&Ball(), [&](const std::string&, SkillBase&) { ++removedOneByOne; });

    ForgetEvents();
    Player().UpdateRole(other);
    // The order matters: first the old skills go in the order they were held, then the standard
    // three come, and the ball's own skill is last.
    std::vector<std::string> expected;
    for (const std::string& name : before) expected.push_back("-" + name);
    for (const char* name : {"BulletTime", "MovingDirection", "AttackToClearSmall"})
        expected.push_back(std::string("+") + name);
    expected.push_back("+" + own);
    EXPECT_EQ(SkillChanges(), expected);
    EXPECT_EQ(removedOneByOne, 0);
    EXPECT_EQ(Ball().GetSkillNames(),
              (std::vector<std::string>{"BulletTime", "MovingDirection", "AttackToClearSmall", own}));
}

TEST_F(PlayerTest, TheTargetFollowsWhatItIsToldUntilTheControllerChanges) {
    StartLevel(Room());
    const Ref<Object> mark = CreateObject("Mark");
    mark->SetPosition({4, 5, 0});
    Player().SetForceTarget(mark);
    RunFrames(2);
    EXPECT_EQ(Player().target()->Position(), mark->Position());

    ForgetEvents();
    // Changing to the controller already in use still counts as a change: it raises the event and
    // drops the forced target, so the target returns to the ball.
    Player().ChangeController(Player().current());
    RunFrames(2);
    EXPECT_EQ(Player().target()->Position(), Ball().Owner().Position());
    EXPECT_TRUE(Ball().IsInit());
    ASSERT_EQ(Raised(EventNames::Game::PlayerControllerChange).size(), 1u);

    // With no controller the ball is no longer initialised, and the event is raised for this
    // change too.
    Player().ChangeController(nullptr);
    EXPECT_FALSE(Player().current());
    EXPECT_FALSE(Ball().IsInit());
    EXPECT_EQ(Raised(EventNames::Game::PlayerControllerChange).size(), 2u);
    Player().RevertToBall();
}

}  // namespace
