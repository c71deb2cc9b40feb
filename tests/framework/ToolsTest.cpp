/*
 * Checks the laser casts, the blast helpers and the small tools by building tiny scenes and
 * reading what is left behind. The laser tests put boxes on the x axis and send a ray from the
 * origin, with the casts left and the hits kept in the fixture. The blast tests run in a level,
 * where Victim components record the damage and push they receive. The path, date and direction
 * functions need no engine, so their test has no fixture.
 */
#include "battle/BattleManager.h"
#include "data/settings/LayerResources.h"
#include "framework/combat/BoomUtils.h"
#include "framework/combat/ICombatController.h"
#include "framework/combat/Physics2DUtils.h"
#include "framework/tools/DateText.h"
#include "framework/tools/MathUtils.h"
#include "framework/tools/PathUtils.h"
#include "framework/tools/SingletonObject.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace Vexa::Tool;
using Physics2DUtils::LazerEnd;

namespace {

// A ray that sets out from the origin to the right.
class LazerTest : public GameTest {
protected:
    // The box is 1 wide and centred on x, so a ray meets it half a unit earlier: a box at 5.5 is
    // hit at 5. The doubled braces are literal ones for fmt.
    void Put(const char* layer, float x) {
        Spawn(fmt::format("{{layer: {}, at: [{}, 0], BoxCollider: {{size: [1, 4]}}}}", layer, x));
    }

    // True means that the ray ended on something solid or ran out of casts; false means that it
    // left into space and freeEnd holds its end. left goes in as the number of casts allowed and
    // comes out as the number unused.
    bool Cast(int casts) {
        hits.clear();
        left = casts;
        return Physics2DUtils::RaycastLazer({0, 0}, {1, 0}, 20, LayerMask::Named({"Mirror"}),
                                            LayerMask::Named({"Wall"}), 0.0001f, left, hits, freeEnd);
    }

    LazerEnd CastHurt() {
        left = 4;
        return Physics2DUtils::RaycastLazerHurt({0, 0}, {1, 0}, 20, LayerMask::Named({"Mirror"}),
                                                LayerMask::Named({"Wall"}), LayerMask::Named({"Player"}), 0.0001f, left,
                                                hits, freeEnd);
    }

    int left = 0;
    std::vector<RayHit> hits;
    Vec2 freeEnd{};
};

TEST_F(LazerTest, BouncesUntilSpaceASolidOrItsLastCast) {
    Put("Mirror", 5.5f);
    EXPECT_TRUE(Cast(0));
    EXPECT_TRUE(hits.empty());

    EXPECT_FALSE(Cast(4));
    EXPECT_EQ(hits.size(), 1u);
    // Each leg has the full range of 20. The mirror face is at 5, so the reflected leg ends at 5 -
    // 20 = -15; a range shared by both legs would end at -10.
    EXPECT_NEAR(freeEnd.x, -15.0f, 0.05f);

    Put("Wall", -8.0f);
    EXPECT_TRUE(Cast(4));
    EXPECT_EQ(hits.back().object->Layer(), Layers::Index("Wall"));
    // One cast reaches the mirror and one the wall, so 2 of 4 are left.
    EXPECT_EQ(left, 2);

    // This mirror stands in front of the wall, so the ray goes back and forth between two mirrors
    // until its 10 casts are used up.
    Put("Mirror", -4.0f);
    EXPECT_TRUE(Cast(10));
    EXPECT_EQ(hits.size(), 10u);
    EXPECT_EQ(left, 0);
}

TEST_F(LazerTest, ReachesThePlayerUnlessAWallIsInTheWay) {
    Put("Mirror", 5.0f);
    EXPECT_EQ(CastHurt(), LazerEnd::Nothing);
    Put("Player", -8.0f);
    EXPECT_EQ(CastHurt(), LazerEnd::Player);
    // The wall is nearer than the player on the way back from the mirror, so it takes the hit.
    Put("Wall", -4.0f);
    EXPECT_EQ(CastHurt(), LazerEnd::Solid);
}

// Notes what a blast does to it. It may take another object with it, as a bomb does.
struct Victim : Component, ICombatController {
    ::CombatType CombatType() const override { return side; }
    // Only Bomb damage is added up, so the totals below also prove the type. Destroying takesAlong
    // here removes an object while the blast is still working through its targets.
    void Damage(int blood, Vexa::Data::DamageType type) override {
        if (type == Vexa::Data::DamageType::Bomb) damage += blood;
        if (takesAlong) takesAlong->DestroyNow();
    }
    void PushByBlast(Vec2 direction, float speed) override { push = direction * speed; }

    ::CombatType side = CombatType::Neutral;
    Ref<Object> takesAlong;
    int damage = 0;
    Vec2 push{};
};

using ToolsTest = LevelTest;

TEST_F(ToolsTest, ABlastHurtsWhatItReachesAndThrowsThePlayer) {
    StartLevel(Room());
    const auto put = [this](float x, const char* layer = "Enemy") {
        return Spawn(fmt::format("{{layer: {}, at: [{}, 0], CircleCollider: {{}}}}", layer, x))->AddComponent<Victim>();
    };
    const Ref<Victim> source = put(0), bomb = put(1), player = put(-2), far = put(9), otherLayer = put(1, "Wall");
    player->side = CombatType::Player;
    // This victim is also within the radius, so the blast has to cope with a target that vanishes
    // halfway.
    bomb->takesAlong = put(3)->Owner();

    // The last argument spares the source, which sits at the very centre. far is outside the
    // radius of 4 and otherLayer is outside the mask.
    BoomUtils::RadiusClear({0, 0, 0}, 4.0f, LayerMask::Named({"Enemy"}), {source->Owner()});
    EXPECT_EQ(bomb->damage, 9999);
    EXPECT_EQ(bomb->push, Vec2(0, 0));
    EXPECT_EQ(player->damage, 9999);
    // The push points away from the centre: (-1, 0) times a speed of 12. The bomb gets the same
    // damage but no push, since its side is Neutral.
    EXPECT_EQ(player->push, Vec2(-12, 0));
    EXPECT_EQ(source->damage + far->damage + otherLayer->damage, 0);
}

TEST_F(ToolsTest, ABlastClearsBulletsAndThrowsAnImmuneBallOffCourse) {
    StartLevel(Room());
    Steer({0, 1});
    RunFor(0.2);
    const Vec3 center = ToVec3(PlayerPosition() - Vec2(2, 0));
    const auto bulletAt = [center](float distance) {
        const Ref<Object> bullet = Vexa::App::Battle().CreateBullet("EnemyBullet");
        bullet->SetPosition(center + kUp * distance);
        return bullet;
    };
    // With a radius of 3, the bullet at distance 2 is cleared and the one at 4 stays. Cleared
    // means inactive here, so the Ref remains valid.
    const Ref<Object> near = bulletAt(2), far = bulletAt(4);
    Ball().AddSkill("ImmunityExplosion");

    BoomUtils::RadiusClear(center, 3.0f, LayerResources::player());
    EXPECT_TRUE(!near->IsActive() && far->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(IsPlayerDead());
    EXPECT_GT(PlayerPosition().x, 1.0f);
    // The ball was climbing before the blast. Staying level with the centre shows that the push
    // replaced its course instead of being added to it.
    EXPECT_NEAR(PlayerPosition().y, center.y, 0.3f);
}

TEST_F(ToolsTest, TheFirstSingletonStays) {
    struct Lonely : ::SingletonObject<Lonely> {};
    const Ref<Lonely> first = CreateObject("First")->AddComponent<Lonely>();
    // Removing the rejected second one must not clear the instance that the first one holds.
    CreateObject("Second")->AddComponent<Lonely>()->RemoveNow();
    EXPECT_TRUE(TakeError("Trying to instantiate a second instance of singleton class"));
    EXPECT_EQ(Lonely::Instance(), first);
    first->RemoveNow();
    EXPECT_FALSE(Lonely::IsInitialized());
}

TEST_F(ToolsTest, ContentCanListenToContacts) {
    const Ref<Object> plate = Spawn(R"(
        layer: Pickup
        BoxCollider: {isTrigger: true}
        MonoEventDispatch: {onTriggerEnter2D: {on: Lamp, call: SetActive, with: true}}
        children: [{name: Lamp, active: false}])");
    // Neither object is given a position, so they overlap from the start and the trigger fires
    // once physics has run.
    Spawn("{layer: Player, Rigidbody: {}, CircleCollider: {}}");
    RunFrames(3);
    EXPECT_TRUE(plate->Find("Lamp")->IsActive());
}

TEST(Tools, PathsDatesAndDirections) {
    // Each pair of slashes becomes one in a single pass, so three slashes leave two.
    EXPECT_EQ(PathUtils::Left("a\\b//c///d"), "a/b/c//d");
    EXPECT_EQ(PathUtils::Combine("a/", "b.log"), "a/b.log");
    // The offset is 1.0509999 seconds, and the fraction is cut and not rounded, otherwise it would
    // end in 0510.
    EXPECT_EQ(FormatTicks(SimulatedPlatform::kDefaultCalendar + 10'509'999, 4), "2026-01-01 12:00:01.0509");

    const std::pair<Vec2, float> turns[] = {{{1, 0}, -90}, {{0, 3}, 0}, {{-1, 1}, 45}, {{0, -1}, 180}, {{0, 0}, 180}};
    for (const auto& [direction, degrees] : turns) {
        // Up is zero and left turns are positive, whatever the length; a zero vector gives 180.
        // DeltaAngle makes -180 and 180 count as equal.
        EXPECT_NEAR(DeltaAngle(ToEuler(MathUtils::LookRotation2D(direction)).z, degrees), 0.0f, 0.01f) << degrees;
    }
}

}  // namespace
