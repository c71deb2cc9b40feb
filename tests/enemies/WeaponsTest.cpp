/*
 * Checks the enemies' weapons shot by shot: how heads aim, how bursts and reloads are timed, where
 * bullets end, and how beams reflect, hurt and fade. The tests spawn a gun or an armed enemy, fire
 * it or let it fire, and then read the result from the bullets in the scene, the visible beam
 * lines, the enemy count and the player's death. Timing and bullet travel are tried at both paces,
 * where a frame's length matters. The rest, including the ray that the beam tests build up to,
 * runs at a single pace.
 */
#include <algorithm>
#include <set>

#include "battle/LazerGen.h"
#include "enemies/EnemyTest.h"
#include "enemies/beams/SnaperGunReflectQueue.h"
#include "enemies/bullets/EnemyBullet.h"
#include "enemies/bullets/EnemyShotGunBullet.h"
#include "enemies/core/EnemyController.h"
#include "enemies/weapons/FastEnemyWeaponControl.h"
#include "enemies/weapons/NormalGun.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

// A spent bullet drops out of this list, though a reference taken earlier can still be read, as
// ABulletIsHeldUpByItsUserAndPassesNoThinWall does.
std::vector<Ref<EnemyBullet>> Bullets() {
    return Scene::FindComponents<EnemyBullet>();
}

// The visible lines below the object that are wider than an aim line.
int BeamCount(const Object& owner) {
    return std::ranges::count_if(owner.GetComponentsInChildren<LineRenderer>(), [](const Ref<LineRenderer>& line) {
        return line->IsEnabled() && line->Width() > 0.2f;
    });
}

class EnemyWeapons : public EnemyAtAnyPace {
protected:
    // From (-4, 0) up, across and down onto the player.
    static std::string TwoMirrors() { return Mirror({-4, 5}, 45) + Mirror({0, 5}, -45); }
};
INSTANTIATE_TEST_SUITE_P(Fps, EnemyWeapons, testing::Values(30, 120), testing::PrintToStringParamName());

TEST_P(EnemyWeapons, AHeadTurnsAtItsSpeedAndSlowsWithBulletTime) {
    Start("");
    // A speed of 1 is no rate in degrees: this head is on its target within half a second, while
    // the one at 90 turns 90 degrees in a second.
    const Ref<Object> snapping = Spawn("{at: [5, 0], EnemyAim: {aimSpeed: 1}}");
    const Ref<Object> head = Spawn("{at: [5, 0], EnemyAim: {aimSpeed: 90, startAim: false}}");
    RunFor(0.5);
    EXPECT_NEAR(snapping->Euler().z, 90.0f, 0.1f);
    // The tolerance allows for one frame, which at 30 a second is a turn of 3 degrees.
    EXPECT_NEAR(head->Euler().z, 45.0f, 3.1f);
    RunFor(0.55);
    // After 1.05 s the rate alone would give 94.5 degrees, so this also checks that the head stops
    // on its target.
    EXPECT_NEAR(head->Euler().z, 90.0f, 0.1f);

    // The first second lets the slowdown settle before the head is turned back. In the next one it
    // manages 9 degrees instead of 90, a tenth of its pace.
    Aim({0, 1});
    RunFor(1.0);
    head->SetRotation(kNoRotation);
    RunFor(1.0);
    EXPECT_NEAR(head->Euler().z, 9.0f, 0.5f);
}

TEST_P(EnemyWeapons, ABurstHoldsTheHeadThenRechargesInFull) {
    Start("");
    Spawn(
        "{use: Enemy/Turret, at: [0, 20], with: {delay: 0.5, reload: 1, burst: 3}, set: {EnemyWeaponControl: {weapon: "
        "{chargerWorldPos: false}}}}");
    const auto fired = [](std::size_t count) { return [count] { return Bullets().size() == count; }; };
    const auto ring = [] { return Find("LoadingRing").GetComponent<MeshRenderer>()->Values().GetFloat("_CutValue"); };

    // The delay of 0.5 and a full reload of 1 come before the first shot.
    EXPECT_NEAR(TimeUntil(fired(1)), 1.5, 0.1);
    // One of three shots is spent, so two thirds of the ring remain.
    EXPECT_NEAR(ring(), 2.0f / 3.0f, 0.01f);
    // The player moves in the middle of the burst, and the head must keep pointing straight down
    // until the third shot is out.
    MovePlayer({15, 0});
    EXPECT_NEAR(TimeUntil(fired(3)), 0.5, 0.1);
    EXPECT_NEAR(Find("Head").Euler().z, 180.0f, 0.1f);

    EXPECT_NEAR(TimeUntil(fired(4)), 0.3 + 1.0, 0.1);
    // Free again, the head turns towards (15, 0), which from (0, 20) is a heading of about 217
    // degrees.
    EXPECT_GT(Find("Head").Euler().z, 200.0f);
}

TEST_P(EnemyWeapons, ABulletIsHeldUpByItsUserAndPassesNoThinWall) {
    // The screen has no thickness, and at speed 60 a bullet covers 2 units in a frame at 30 a
    // second. It could step over the line unless the whole way is tested.
    Start(
        "- {name: Shooter, use: Enemy/Drone, at: [0, 6]}\n"
        "- {name: Screen, layer: Wall, EdgeCollider: {points: [[-1, 2], [1, 2]]}}\n");
    Object& shooter = Find("Shooter");
    const Ref<NormalGun> gun =
        Spawn("{use: Weapon/EnemyGun, at: [0, 6.9], turn: 180, with: {speed: 60}}")->GetComponent<NormalGun>();
    gun->SetUser(shooter);
    gun->Fire();
    const Ref<EnemyBullet> bullet = Bullets().at(0);
    // Cut at the shooter's rim, 0.3 below the muzzle, and carried as far again: there it waits, harming nobody.
    RunFor(0.5);
    EXPECT_NEAR(bullet->Owner().Position().y, 6.3f, 0.01f);
    EXPECT_TRUE(bullet->Owner().IsActive());
    EXPECT_EQ(App::Battle().EnemyCount(), 1);

    shooter.SetPosition2D({5, 6});
    EXPECT_LT(TimeUntil([] { return Bullets().empty(); }), 0.15);
    // The bullet has flown on and ended on the screen at y 2, not beyond it.
    EXPECT_NEAR(bullet->Owner().Position().y, 2.0f, 0.05f);
    EXPECT_FALSE(IsPlayerDead());

    // Without a user the same shot ends on the enemy, and does it no harm.
    Find("Screen").DestroyNow();
    // Only the shooter stands between muzzle and player now that the screen is gone.
    shooter.SetPosition2D({0, 6});
    gun->SetUser(nullptr);
    gun->Fire();
    RunFor(0.3);
    EXPECT_FALSE(IsPlayerDead());
    EXPECT_EQ(App::Battle().EnemyCount(), 1);

    // A shot held up by its user still hurts once the way is clear.
    gun->SetUser(shooter);
    gun->Fire();
    RunFor(0.3);
    EXPECT_FALSE(IsPlayerDead());
    shooter.SetPosition2D({5, 6});
    RunFor(0.3);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(EnemyWeapons, ALaserKillsWhatItEndsOnRoundTwoMirrors) {
    // The beam runs up from (-4, 0), across at y 5 and down towards the player, in three
    // stretches. The drone stands in the last one.
    Start(TwoMirrors() + "- {use: Enemy/Drone, at: [0, 2.5]}\n- {name: Laser, use: Enemy/Laser, at: [-4, 0]}\n");
    // While it charges, the laser shows nothing wider than an aim line.
    EXPECT_EQ(BeamCount(Find("Laser")), 0);
    ASSERT_TRUE(RunUntil([] { return App::Battle().EnemyCount() == 1; }));
    EXPECT_EQ(BeamCount(Find("Laser")), 3);
    EXPECT_FALSE(IsPlayerDead()) << "the drone was in the way";
    // The beam stays on, so with the drone gone it reaches the player within two frames.
    RunFrames(2);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(EnemyWeapons, AReflectingSniperNeedsEnoughStretches) {
    Start(TwoMirrors() + "- {use: Enemy/Drone, at: [0, 2.5]}\n");
    const auto fire = [this](int stretches) {
        const Ref<Object> sniper = Spawn(fmt::format(
            "{{use: Enemy/PrismSniper, at: [-4, 0], with: {{aim: false, delay: 0, stretches: {}}}}}", stretches));
        EXPECT_TRUE(RunUntil([sniper] { return BeamCount(*sniper) > 0; }));
        EXPECT_EQ(BeamCount(*sniper), stretches);
        // Removes the sniper at once, so that the player's death after the second call can only
        // come from the second sniper.
        sniper->DestroyNow();
    };
    // Two stretches end at the second mirror. The third is the one that comes down on the player.
    fire(2);
    EXPECT_FALSE(IsPlayerDead());
    fire(3);
    EXPECT_TRUE(IsPlayerDead());
    EXPECT_TRUE(Scene::Find("Drone")) << "enemies neither stop it nor suffer from it";
}

TEST_F(EnemyTest, GunsSpreadTheirBulletsAboutTheMuzzle) {
    StartLevel("");
    const auto fire = [this](const std::string& gun, int shots) {
        const Ref<Object> made = Spawn(gun, {.position = Vec3(0, 5, 0)});
        std::vector<int> angles;
        for (int i = 0; i < shots; ++i) {
            made->GetComponent<NormalGun>()->Fire();
            for (const auto& bullet : Bullets()) {
                // DeltaAngle gives a signed angle, so that a heading of 345 degrees reads as -15.
                angles.push_back(RoundToInt(DeltaAngle(0.0f, bullet->Owner().Euler().z)));
                // Cleared after each shot, or the next round would count the same bullet again.
                bullet->BulletDestroy();
            }
        }
        return angles;
    };
    EXPECT_EQ(fire("{use: Weapon/EnemyGun}", 1), (std::vector{0}));
    EXPECT_EQ(fire("{use: Weapon/EnemyFanGun}", 1), (std::vector{-15, 0, 15}));

    // The NormalGun mapping is left open, so that each call can add a key before it closes both
    // braces.
    const std::string three =
        "children: [{name: A}, {name: B, turn: 10}, {name: C, turn: 20}], NormalGun: {muzzles: [A, B, C]";
    EXPECT_EQ(fire("{" + three + "}}", 1), (std::vector{0, 10, 20}));
    // One muzzle fires at a time, in order, beginning with the second and going round.
    EXPECT_EQ(fire("{" + three + ", fireAtOnce: false}}", 4), (std::vector{10, 20, 0, 10}));
    // Each shot gives one bullet. If the choice is even, 30 shots leave out one of the three
    // muzzles about once in 64,000 runs.
    const std::vector<int> random = fire("{" + three + ", randomFire: true}}", 30);
    EXPECT_EQ(random.size(), 30u);
    EXPECT_EQ(std::set(random.begin(), random.end()).size(), 3u);
}

TEST_F(EnemyTest, ProjectilesEndInTime) {
    StartLevel("");
    const Ref<Object> slowing = Spawn(
        "{use: Bullet/EnemyBullet, at: [3, 0], set: {EnemyBullet: {velocityFalloff: true, velocityOverlife: [[0, 1], "
        "[1, 0]]}}}");
    slowing->GetComponent<EnemyBullet>()->Init({0, 4}, 1.0f, 0.0f);
    EXPECT_NEAR(TimeUntil([slowing] { return !slowing->IsActive(); }), 1.0, 0.04);
    // The speed falls evenly from 4 to 0 over one second, which averages 2 and carries the bullet
    // 2 units.
    EXPECT_NEAR(slowing->Position().y, 2.0f, 0.1f);

    const Ref<Object> pellet = App::Resource().CreateBullet("EnemyShotGunBullet");
    pellet->GetComponent<EnemyShotGunBullet>()->Init({0, 4});
    // The tolerance is wide because the pellet may end anywhere from 0.38 to 0.64 s.
    EXPECT_NEAR(TimeUntil([pellet] { return !pellet->IsActive(); }), 0.51, 0.13);
    EXPECT_FALSE(IsPlayerDead());

    const Ref<Object> tracer = Spawn("{use: Bullet/Tracer}");
    EXPECT_NEAR(TimeUntil([tracer] { return !tracer->IsActive(); }), 2.0, 0.06);
    EXPECT_NEAR(tracer->Position().y, 12.0f, 0.2f);
}

TEST_F(EnemyTest, ASnipersBeamHurtsOnlyInTheOpenWhileStrongAndUnpaused) {
    StartLevel("- {name: Cover, use: Level/Pillar, at: [0, 3]}\n");
    const Ref<Object> gun =
        Spawn("{use: Weapon/EnemySnaperGun, at: [0, 6], turn: 180, set: {SnaperGun: {lazerFadeOutTime: 1}}}");
    const auto fire = [&] {
        gun->GetComponent<EnemyWeapon>()->Fire();
        RunFrames();
        // Counts from the trigger to the beam's appearance, so what follows starts with the beam
        // at full strength.
        EXPECT_NEAR(TimeUntil([gun] { return BeamCount(*gun) == 1; }), 0.9, 0.05);
    };
    fire();
    // The cover goes when the one-second fade is more than half over: the way is open, but the
    // beam has grown too weak to hurt. The next 0.6 s outlast it, so that the second shot starts
    // with no beam on show.
    RunFor(0.55);
    Find("Cover").SetActive(false);
    RunFor(0.6);
    EXPECT_FALSE(IsPlayerDead());

    // The player stands aside for the shot and is put into the beam during the pause. It must do
    // no harm for that second, yet still be strong enough to kill once the game resumes.
    MovePlayer({3, 0});
    fire();
    App::Battle().PauseGame();
    RunFrames(2);
    MovePlayer({0, 0});
    RunFor(1.0);
    EXPECT_FALSE(IsPlayerDead());
    App::Battle().ResumeGame();
    RunFrames(3);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_F(EnemyTest, ThePlayersBeamKillsARowOfEnemiesAndSparesThePlayer) {
    // The gun at y -3 fires up through the player at the origin. Two drones stand on that line,
    // the first with three lives, and the third stands 3 units to the side and has to survive.
    StartLevel(
        "- {use: Enemy/Drone, at: [0, 2], with: {hp: 3}}\n- {use: Enemy/Drone, at: [0, 4]}\n- {use: Enemy/Drone, at: "
        "[3, 4]}\n");
    const auto gun = App::Resource()
                         .Create("Weapon", "SkillSnaperGunReflect", Vec3(0, -3, 0))
                         ->GetComponent<SnaperGunReflectQueue>();
    gun->SetUser(true);
    gun->Fire();
    RunFor(1.5);
    EXPECT_EQ(App::Battle().EnemyCount(), 1);
    EXPECT_FALSE(IsPlayerDead());
}

TEST_F(EnemyTest, ABlankSniperNeverHurtsThePlayer) {
    StartLevel("- {use: Enemy/Sniper, at: [0, 5], with: {weapon: Weapon/EnemyBlankSnaperGun}}\n");
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Scene::Find("ChargeGlow")); }));
    // Lasts well beyond the 0.9 s that a sniper's gun takes to fire, so the shot has been and
    // gone.
    RunFor(1.5);
    EXPECT_FALSE(IsPlayerDead());
    EXPECT_FALSE(Scene::Find("ChargeGlow")) << "it removes itself";
}

TEST_F(EnemyTest, AnOverseerChangesWeaponsAsTheOthersDieAndKeepsTheLast) {
    std::string level =
        "- {name: Overseer, at: [0, 40], FastEnemyWeaponControl: {muzzles: [.], weaponList: [{weaponPfb: "
        "Weapon/EnemyGun}, "
        "{weaponPfb: Weapon/EnemyFanGun}, {weaponPfb: Weapon/EnemyShotgun}]}}\n";
    // Nine drones and three weapons make three kills to a weapon.
    for (int i = 0; i < 9; ++i) level += fmt::format("- {{use: Enemy/Drone, at: [{}, 5]}}\n", 2 * i);
    StartLevel(level);

    std::vector<int> indices;
    while (App::Battle().EnemyCount() > 0) {
        App::Battle().Enemys().front()->Damage(1, DamageType::Bullet);
        RunFrames(2);
        indices.push_back(The<FastEnemyWeaponControl>().WeaponIndex());
    }
    // The change comes with the fourth and seventh deaths, not the third and sixth. With nobody
    // left the index stays at 2 and does not run past the list.
    EXPECT_EQ(indices, (std::vector{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_TRUE(Scene::Find("Overseer/EnemyShotgun"));
    EXPECT_EQ(Find("Overseer").ChildCount(), 2) << "one weapon and one ring";
}

TEST_F(EnemyTest, ALaserRayPassesBouncesAndEnds) {
    StartLevel(
        "- {name: Near, layer: Mirror, EdgeCollider: {points: [[4, -2], [6, -2]]}}\n"
        "- {name: Far, layer: Mirror, EdgeCollider: {points: [[4, 4], [6, 4]]}}\n"
        "- {name: Drone, use: Enemy/Drone, at: [5, 2]}\n");
    const Ref<Object> gun = Spawn("LazerGen: {line: Fx/Beam}");
    LazerGen& ray = *gun->GetComponent<LazerGen>();
    const LayerMask mirror = LayerMask::Named({"Mirror"});
    const LayerMask enemy = LayerMask::Named({"Enemy"});

    struct Case {
        Vec3 direction;
        int bounces;
        LayerMask block;
        std::vector<float> heights;
        std::string touched;
    };
    // The first ray travels 4 + 6 + 6 = 16 units, so the limit of 10 holds for each stretch. The
    // last misses the mirror, passing y 4 at x 8, and ends at 8 because its direction is scaled to
    // length one before the limit applies. The third stops at the drone's rim, short of its centre
    // at y 2.
    const Case cases[] = {
        {{0, 3, 0}, 2, mirror, {0, 4, -2, 4}, "Drone Far Drone Near Drone Far "},
        {{0, 1, 0}, 0, {}, {0, 4}, "Drone Far "},
        {{0, 1, 0}, 3, enemy, {0, 1.4f}, "Drone "},
        {{3, 4, 0}, 3, {}, {0, 8}, ""},
    };
    // Shared by the cases without being emptied, so UpdateLazer has to begin it afresh each time.
    LazerGen::Objects hit;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.touched);
        const auto points =
            ray.UpdateLazer(0.5f, {5, 0, -1}, test.direction, test.bounces, 10.0f, mirror, enemy, test.block, hit);
        ASSERT_EQ(points.size(), test.heights.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].y, test.heights[i], 0.03f);
            EXPECT_EQ(points[i].z, -1.0f);
        }
        std::string touched;
        // Keeps order and repeats: a ray that comes back through the drone lists it again.
        for (const Ref<Object>& object : hit) touched += object->Name() + " ";
        EXPECT_EQ(touched, test.touched);
        // There is a line for each stretch allowed, and those not needed are hidden. The third
        // case has four lines but shows one.
        EXPECT_EQ(gun->ChildCount(), test.bounces + 1);
        EXPECT_EQ(BeamCount(*gun), std::ssize(points) - 1);
    }

    // Takes the last case's lines away first, so that the two beams counted are those of
    // AttackLine. They must vanish by themselves within 0.65 s.
    ray.Clear();
    ray.AttackLine({{{0, 0, 0}, {1, 1, 0}}, {{0, 0, 0}, {2, 1, 0}}});
    EXPECT_EQ(BeamCount(*gun), 2);
    RunFor(0.65);
    EXPECT_EQ(BeamCount(*gun), 0);
}

}  // namespace
