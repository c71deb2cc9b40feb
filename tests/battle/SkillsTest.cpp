/*
 * Tries the ball's skills by playing with them and watching speeds, bullets, kills and shields.
 * Most skills go through one table: a test records what listens to the plain ball, wears the ball
 * that brings the skill, runs the row's check and goes back to the plain ball. The record must
 * then be the same, so a skill that leaves a handler, a shield or a changed speed behind fails
 * even if its check passed. The remaining tests cover skills added, picked up or jammed during a
 * level, and the devices that act on bullet time.
 */
#include "battle/robot/bullets/PlayerBullet2.h"
#include "battle/robot/bullets/PlayerReboundBullet.h"
#include "battle/skills/props/PickUps.h"
#include "data/DataManager.h"
#include "enemies/beams/SnaperGunReflectQueue.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/resource/ResourceManager.h"
#include "framework/time/TimeManager.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

constexpr int kPlainBall = 1;
constexpr float kCruise = 9.0f;
constexpr Vec2 kNorth{0, 1};
constexpr Vec2 kEast{1, 0};

class SkillsTest : public LevelTest {
protected:
    static bool Holds(const std::string& skill) { return Ball().Info().ExistSkill(skill); }

    static void WearBallWith(const std::string& skill) {
        // The search ends at the matching ball or at the first id without a role, so the ids must
        // follow each other without a gap. The caller checks Holds to be sure that a ball was
        // found.
        int id = kPlainBall;
        while (App::Data().LoadRole(id) && App::Data().LoadRole(id)->SkillName != skill) ++id;
        Player().UpdateRole(id);
    }

    template <class T>
    static int Count() {
        return static_cast<int>(Scene::FindComponents<T>().size());
    }

    Ref<Object> Drone(Vec2 at) { return Spawn(fmt::format("{{use: Enemy/Drone, at: [{}, {}]}}", at.x, at.y)); }

    // The reference is a copy that turns false when the enemy is destroyed, which is what the wait
    // looks for. The direction is taken once, so the enemy should stand still and the way be
    // clear.
    void Ram(Ref<Object> enemy) {
        Steer(Normalized(enemy->Position2D() - PlayerPosition()));
        ASSERT_TRUE(RunUntil([&] { return !enemy; }, 3));
    }

    void RollIntoWall() {
        // An earlier wall hit would end the wait at once, so the record is cleared first.
        ForgetEvents();
        Steer(kEast);
        ASSERT_TRUE(RunUntil([&] { return !Raised(EventNames::Player::HitCollisionWall).empty(); }, 3));
    }

    // The damage is real. When the answer is false the ball is dead, so the checks ask for that
    // case last.
    static bool Survives(DamageType type) {
        Ball().Damage(1, type);
        return !IsPlayerDead();
    }
};

// The row type points to methods of this class, and the class takes the row type as its parameter,
// so one of them has to be declared ahead.
class RoleSkillTest;

struct SkillCase {
    const char* skill;
    void (RoleSkillTest::*check)();
};

// What each skill does, with the ball at rest in the middle of an empty room.
class RoleSkillTest : public SkillsTest, public testing::WithParamInterface<SkillCase> {
public:
    void CruisesFaster() {
        Steer(kEast);
        RunFrames(10);
        EXPECT_NEAR(Length(Ball().Velocity()), kCruise + 2, 1e-3f);
    }

    void ShowsTheLineOfImpact() {
        Drone({0.55f, 3});  // struck half on, so pushed 30 degrees aside
        Aim(kNorth);
        const LineRenderer& line = *Scene::Find("HitDirectionSkill/ImpactLine")->GetComponent<LineRenderer>();
        ASSERT_EQ(line.Points().size(), 2u);
        EXPECT_EQ(ToVec2(line.Points()[0]), Vec2(0.55f, 3));
        // The centres are 1.1 apart at contact, and 0.55 / 1.1 is the sine of 30 degrees. Angles
        // to the right of north are negative.
        EXPECT_NEAR(SignedAngle(kNorth, ToVec2(line.Points()[1] - line.Points()[0])), -30, 1);
        Aim(kEast);
        // Nothing stands to the east, so the line has to lose its points.
        EXPECT_TRUE(line.Points().empty());
        LetGo();
    }

    void SprintsWhenSteered() {
        Steer(kEast);
        ExpectABurstOfSpeed();
    }

    void SprintsOffWalls() {
        RollIntoWall();
        ExpectABurstOfSpeed();
    }

    void ShrugsOffBlastsAlone() {
        // The order matters, since the hit that is not shrugged off kills the ball.
        EXPECT_TRUE(Survives(DamageType::Bomb));
        EXPECT_FALSE(Survives(DamageType::Hit));
    }

    void FiresAShardOffWalls() {
        RollIntoWall();
        EXPECT_EQ(Count<PlayerReboundBullet>(), 1);
    }

    void ScattersPelletsFromAKill() {
        platform->SetFramesPerSecond(
            12);  // several physics steps in the frame of the kill, with the corpse still there
        Ram(Drone({0, 3}));
        // The kill must fire once, giving three pellets in total however many steps meet the
        // corpse.
        ASSERT_EQ(Count<PlayerBullet2>(), 3);
        for (const auto& pellet : Scene::FindComponents<PlayerBullet2>())
            EXPECT_NEAR(Length(pellet->GetComponent<Rigidbody>()->Velocity()), 13, 1e-3f);
    }

    void FiresOnTheBeatExceptWhileAiming() {
        RunFor(0.65);
        // Two shots fit into 0.65 seconds. After the long aim below none is left, so the old ones
        // are gone and no new ones were fired.
        EXPECT_EQ(Count<PlayerBullet2>(), 2);
        Aim(kEast);
        RunFor(20);
        EXPECT_EQ(Count<PlayerBullet2>(), 0);
        LetGo();
    }

    void SplitsOnAnyKillWhileInPlay() {
        // The kill does not come from the ball, and it still splits into four shards.
        Drone({0, 5})->GetComponent<ICombatController>()->Damage(1, DamageType::Bullet);
        EXPECT_EQ(Count<PlayerReboundBullet>(), 4);
        // An error with this text is taken for each of the four shards.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(TakeError("分裂子弹"));

        // With the ball hidden a further kill adds nothing, so the count stays at the four from
        // before.
        Ball().Hide();
        Drone({0, -5})->GetComponent<ICombatController>()->Damage(1, DamageType::Bullet);
        EXPECT_EQ(Count<PlayerReboundBullet>(), 4);
    }

    void IsShieldedFromWallToSteering() {
        RollIntoWall();
        EXPECT_TRUE(Ball().IsShield());
        // The next steering ends the shield, whichever way it goes.
        Steer(kNorth);
        EXPECT_FALSE(Ball().IsShield());
        RollIntoWall();  // The change of balls has to lower this one.
    }

    void BlinksThroughOneEnemyButNoWall() {
        // A push of 0.15 is too weak to set off the blink, so the ball must not have moved at all.
        Steer({0, 0.15f});
        EXPECT_EQ(PlayerPosition(), Vec2(0));

        // Both stand 0.9 beside the way from 0 to 3. The blink kills the first one it comes to, at
        // y = 1.2, and spares the one at 1.8.
        const Ref<Object> first = Drone({0.9f, 1.2f});
        const Ref<Object> second = Drone({-0.9f, 1.8f});
        Steer(kNorth);
        EXPECT_NEAR(PlayerPosition().y, 3, 0.1f);
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);

        // A full blink of 3 would end at x = 12, but the wall stops the ball at about 9.5.
        Ball().Show({9, 0, 0});
        Steer(kEast);
        EXPECT_NEAR(PlayerPosition().x, 9.5f, 0.1f);
    }

    // The lasers start from the kill at (0, 3): one goes on to the north, and four go north, east,
    // west and south. The last argument is an enemy out of line that must live.
    void FiresALaserOnwards() { ExpectLasersToKill({{0, 8}}, {5, 3}); }
    void FiresFourLasers() { ExpectLasersToKill({{0, 8}, {5, 3}, {-5, 3}, {0, -8}}, {5, 8}); }

    void BlocksOneHitWhileAiming() {
        Aim(kEast);
        EXPECT_TRUE(Survives(DamageType::Bullet));
        // The shield is used up by the first hit, although the ball is still aiming.
        EXPECT_FALSE(Survives(DamageType::Bullet));
    }

    void CutsThroughEnemies() {
        const Ref<Object> behind = Drone({0, 5});
        Ram(Drone({0, 3}));
        // There is no second steering: the ball has to keep its way through the first enemy. At
        // speed 9 the two units between them take under 0.3 seconds.
        EXPECT_TRUE(RunUntil([&] { return !behind; }, 0.6));
    }

protected:
    // Everything that a skill could leave behind.
    static std::string Traces() {
        // A difference in any one number makes the two records unequal, so a single forgotten
        // handler shows.
        const auto& ball = Ball();
        std::string traces;
        const auto note = [&](const auto&... values) { ((traces += fmt::format("{} ", values)), ...); };
        note(ball.onAxisDown.Count(), ball.onAxisUp.Count(), ball.onAxisValueUpdate.Count(),
             ball.onInputDirectChanged.Count(), ball.onHitCollisionWall.Count(), ball.onDamageCheck.Count(),
             ball.onAddSkill.Count(), ball.onRemoveSkill.Count());
        note(ball.Info().MoveSpeed(), ball.Info().MaxMoveSpeed(), ball.isAcross(), ball.IsShield());
        // An empty result counts as no listeners.
        const auto listeners = [](const std::optional<Vexa::EventManager::Answers>& answers) {
            return answers ? answers->size() : 0;
        };
        // The two events are really raised, since the number of answers is what shows the
        // listeners. Called with a skill worn, this could set the skill off, so the test takes it
        // with the plain ball.
        note(App::Event().IsExist(EventNames::Player::HitCollisionWall),
             listeners(App::Event().Call(EventNames::Game::EnemyDie, Vec3(0), DamageType::None)),
             listeners(App::Event().Call(EventNames::Game::BulletTimeStatus, false)));
        return traces;
    }

private:
    void ExpectABurstOfSpeed() {
        // The burst starts at 9 * 2.25 = 20.25. Cruising for 0.6 seconds would cover 5.4, so more
        // than 6.4 proves that it lasted a while, and the speed must then be back at 9.
        EXPECT_NEAR(Length(Ball().Velocity()), kCruise * 2.25f, 1e-3f);
        const Vec2 from = PlayerPosition();
        RunFor(0.6);
        EXPECT_GT(Distance(from, PlayerPosition()), kCruise * 0.6f + 1);
        EXPECT_NEAR(Length(Ball().Velocity()), kCruise, 1e-3f);
    }

    // The ball rams an enemy at (0, 3).
    void ExpectLasersToKill(const std::vector<Vec2>& inLine, Vec2 aside) {
        for (const Vec2 at : inLine) Drone(at);
        const Ref<Object> spared = Drone(aside);
        Ram(Drone({0, 3}));
        // The ball is stopped so that it cannot ram one of the others itself and pass for a laser.
        Ball().StopMove();
        RunFor(1.5);
        EXPECT_TRUE(spared);
        EXPECT_EQ(App::Battle().EnemyCount(), 1);
        EXPECT_EQ(Count<SnaperGunReflectQueue>(), static_cast<int>(inLine.size()));  // A laser's kills fire no more.
    }
};

// GoogleTest finds this by the type's namespace and names the row in its messages instead of
// printing raw bytes.
void PrintTo(const SkillCase& row, std::ostream* out) {
    *out << row.skill;
}

// A name has to be the own skill of some ball, because WearBallWith finds the ball by it.
const SkillCase kSkills[] = {
    {"SpeedUp", &RoleSkillTest::CruisesFaster},
    {"HitDirectionSkill", &RoleSkillTest::ShowsTheLineOfImpact},
    {"OnMoveSprint", &RoleSkillTest::SprintsWhenSteered},
    {"HitWallSprint", &RoleSkillTest::SprintsOffWalls},
    {"ImmunityExplosion", &RoleSkillTest::ShrugsOffBlastsAlone},
    {"HitWallSplit", &RoleSkillTest::FiresAShardOffWalls},
    {"KillEnemyShotBullet", &RoleSkillTest::ScattersPelletsFromAKill},
    {"MoveShote", &RoleSkillTest::FiresOnTheBeatExceptWhileAiming},
    {"KillEnemySplit", &RoleSkillTest::SplitsOnAnyKillWhileInPlay},
    {"ImpulseShieldSkill", &RoleSkillTest::IsShieldedFromWallToSteering},
    {"FlashSkill", &RoleSkillTest::BlinksThroughOneEnemyButNoWall},
    {"KillEnemyShotSnaper", &RoleSkillTest::FiresALaserOnwards},
    {"EnterBulletTimeShieldSkill", &RoleSkillTest::BlocksOneHitWhileAiming},
    {"KillEnemyShot4Snaper", &RoleSkillTest::FiresFourLasers},
    {"RampageSkill", &RoleSkillTest::CutsThroughEnemies},
};

TEST_P(RoleSkillTest, DoesItsWorkAndLeavesNothingBehind) {
    StartLevel(Room());
    Steer(kEast);  // The first steering of a big level settles which ball is worn.
    RunFor(1);
    // Puts the ball back to the middle before the record is taken, so that the checks can count
    // from (0, 0).
    Ball().Show(Vec3(0));
    const std::string before = Traces();

    WearBallWith(GetParam().skill);
    ASSERT_TRUE(Holds(GetParam().skill));
    (this->*GetParam().check)();

    // The skill is not removed by hand: the change of balls alone has to undo it.
    Player().UpdateRole(kPlainBall);
    EXPECT_EQ(Traces(), before);
}

INSTANTIATE_TEST_SUITE_P(Skills, RoleSkillTest, testing::ValuesIn(kSkills));

TEST_F(SkillsTest, FocusDeepensBulletTimeWhileItIsHeld) {
    StartLevel(Room());
    const float scale = Ball().Info().Data().BulletTime;
    // The third round adds the skill again and expects 0.7 of the ball's own scale, not 0.49, so
    // the effect must not build up.
    for (const bool holds : {true, false, true}) {
        holds ? Ball().AddSkill("TimeScaleDown") : Ball().RemoveSkill("TimeScaleDown");
        Aim(kNorth);
        RunFor(0.2);
        EXPECT_NEAR(Time::Scale(), holds ? 0.7f * scale : scale, 1e-5f) << holds;
        LetGo();
        RunFor(0.2);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST_F(SkillsTest, ABlinkHurtsNobodyUnderTheReboundRule) {
    StartLevel(Room(), {.chapter = 1004, .ball = 12});
    // The enemy stands right on the way of the blink, which still covers its full 3 units.
    const Ref<Object> enemy = Drone({0, 1.5f});
    Steer(kNorth);
    EXPECT_NEAR(PlayerPosition().y, 3, 0.1f);
    EXPECT_TRUE(enemy);
}

TEST_F(SkillsTest, RampageGainedOrLostInFlightHoldsAfterLanding) {
    StartLevel(Room());
    // The second round starts with the skill held from the first, so the order of the two values
    // matters. In flight the ball goes across either way, and after landing it must follow the
    // skill it then has.
    for (const bool gains : {true, false}) {
        Ball().OnCannonAttack(3, false, false);
        gains ? Ball().AddSkill("RampageSkill") : Ball().RemoveSkill("RampageSkill");
        EXPECT_TRUE(Ball().isAcross());
        Ball().CannonAttackStop();
        EXPECT_EQ(Ball().isAcross(), gains);
    }
}

TEST_F(SkillsTest, OffersEachMissingSkillOnceAndGrantsWhatIsPickedUp) {
    StartLevel(Room() +
                   "- {name: Spot, at: [5, 5]}\n"
                   "- SkillGenericController: {_skillPosition: [Spot, Spot, Spot, Spot, Spot, Spot, Spot, Spot, "
                   "Spot, Spot, Spot, Spot]}",
               {.ball = 2});
    // The ball's own skill must not be offered. Counted in here, it makes the list match the full
    // set exactly, so a skill offered twice or left out fails.
    std::vector<std::string> offered{"SpeedUp"};  // the ball's own
    for (const auto& pickUp : Scene::FindComponents<SkillPickUpTrigger>()) offered.push_back(pickUp->SkillName());
    const std::vector<std::string> all = App::Resource().GetSkillNames();
    EXPECT_TRUE(std::ranges::is_permutation(offered, all));

    // The pickups lie on the same spot, so one visit takes them all.
    Ball().SetPosition({5, 5});
    RunFrames(3);
    EXPECT_EQ(Count<SkillPickUpTrigger>(), 0);
    for (const std::string& skill : all) EXPECT_TRUE(Holds(skill)) << skill;
    EXPECT_FLOAT_EQ(App::Time().BulletTimeWeight(), 0.3f);

    RollIntoWall();  // The battle ends with a shield up.
    // The weight of 0.3 has to be back at 0 once the battle is over, even though it ends with
    // skills still held.
    App::Battle().EndGame();
    RunFor(2);
    EXPECT_FLOAT_EQ(App::Time().BulletTimeWeight(), 0);
}

TEST_F(SkillsTest, AJammingFieldActsOnTheBallAloneAndReturnsOnlyWhatItTook) {
    // The field named Idle takes SpeedUp, which this ball does not have. Leaving it must not hand
    // that skill out.
    StartLevel(Room() +
               "- {use: Mechanism/JammingField, at: [5, 0]}\n"
               "- {use: Mechanism/JammingField, name: Idle, at: [5, 0], with: {skill: SpeedUp}}");
    const auto visit = [&](Vec2 place) {
        Ball().SetPosition(place);
        RunFrames(3);
        return Holds("MovingDirection");
    };
    // This body is on the player's layer and stands in the fields, but the ball outside has to
    // keep its skill.
    Spawn("{at: [5, 1.5], layer: Player, Rigidbody: {}, CircleCollider: {radius: 0.3}}");
    EXPECT_TRUE(visit({0, 0}));
    EXPECT_FALSE(visit({5, 0}));
    EXPECT_TRUE(visit({0, 0}));
    EXPECT_FALSE(Holds("SpeedUp"));

    EXPECT_FALSE(visit({5, 0}));
    // The field is destroyed with the ball still inside, so there is no leaving to trigger the
    // return. The skill has to be back at once, without a frame in between.
    Scene::Find("JammingField")->DestroyNow();
    EXPECT_TRUE(Holds("MovingDirection"));
}

TEST_F(SkillsTest, AFocusPadSlowsTimeOncePerPassAndARefillRestoresPower) {
    StartLevel(Room() + "- {use: Mechanism/FocusPad, at: [5, 0]}\n- {use: Mechanism/PowerRefill, at: [-5, 0]}");
    // Ends any bullet time still running, so that a true answer can come only from the step onto
    // the pad.
    const auto slowsAfterWaitingAt = [&](Vec2 place, double seconds) {
        App::Time().OverBulletTime();
        Ball().SetPosition(place);
        RunFor(seconds);
        Ball().SetPosition({5, 0});
        RunFor(0.1);
        return App::Time().IsBulletTime();
    };
    EXPECT_TRUE(slowsAfterWaitingAt({0, 0}, 0.1));
    // Two seconds at 2 units from the pad do not make it ready again, but one second at 10 units
    // does: waiting near it is not enough.
    EXPECT_FALSE(slowsAfterWaitingAt({3, 0}, 2));
    // Ten units of power are missing before the stay at (-5, 0), where the refill lies.
    Ball().Info().UsePower(10);
    EXPECT_TRUE(slowsAfterWaitingAt({-5, 0}, 1));
    EXPECT_EQ(Ball().Info().CurrentSurplusPower(), Vexa::Data::RoleInfo::MaxPower);
}

TEST_F(SkillsTest, AGhostArrowShowsOnlyInBulletTime) {
    StartLevel(Room() + "- use: Mechanism/GhostArrow");
    const Object& arrow = *Scene::Find("GhostArrow")->Find("Arrow");
    EXPECT_FALSE(arrow.IsActive());
    Aim(kEast);
    // By now the arrow must have grown to its full size of 1. It goes at once when the finger is
    // lifted, with no frame run before the check.
    RunFor(0.4);
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_EQ(arrow.LocalScale(), Vec3(1));
    LetGo();
    EXPECT_FALSE(arrow.IsActive());
}

}  // namespace
