/*
 * Turns a component of the running game into sightings: what kind of thing it is, its shape and
 * facing, and how it throws the ball if it launches. Recognise is the way in; it tries the known
 * classes in turn and calls the See that fits. Colliders are sorted by KindOf and LaunchOf, while
 * bullets, blasts and charging enemies become circles made by Danger. One object can give several
 * sightings through different components: an armed mine can be a Wall by its collider and a Hazard
 * by its Boom. Nothing is remembered between calls.
 */
#include "drive/pilot/Sightings.h"

#include "battle/BattleManager.h"
#include "battle/gold/PropFollow.h"
#include "battle/player/PlayerSystem.h"
#include "battle/triggers/PlayerArrivedTrigger.h"
#include "data/settings/LayerResources.h"
#include "enemies/aim/EnemyAimLine.h"
#include "enemies/artillery/MissileBullet.h"
#include "enemies/artillery/mortarFakeProjectile_V3.h"
#include "enemies/bullets/EnemyBullet.h"
#include "enemies/bullets/EnemyShotGunBullet.h"
#include "enemies/carriers/D_Ci.h"
#include "enemies/carriers/D_Ci_Attack.h"
#include "enemies/core/EnemyController.h"
#include "enemies/hunters/borisTheFist.h"
#include "enemies/hunters/zeaBot.h"
#include "enemies/weapons/EnemyWeapon.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/App.h"
#include "level/launchers/Barrels.h"
#include "level/launchers/FixCannon.h"
#include "level/launchers/Kickers.h"
#include "level/paths/TimePathRunnerEx.h"
#include "level/rotators/RunnerHub.h"
#include "level/traps/Boom.h"
#include "level/traps/BrickBroken.h"
#include "level/traps/PassThrough.h"
#include "level/traps/hammer.h"

using namespace engine;

namespace drive {
namespace {

using Sightings = std::vector<Sighting>;

constexpr float kBulletRadius = 0.15f;
constexpr float kBeamRadius = 0.1f;

float DegreesOf(Vec2 direction) {
    return SignedAngle({0.0f, 1.0f}, direction);
}

Sighting Sight(Kind kind, Object& object, Shape shape) {
    return {kind, object, std::move(shape), DegreesOf(ToVec2(object.Up()))};
}

// The hazard is a disc: one point with a radius. A fuse of zero means that no blast has been
// announced, and the thing counts as dangerous at once.
Sighting Danger(Object& object, Vec2 center, float radius, float fuse = 0.0f) {
    Sighting sighting = Sight(Kind::Hazard, object, {{center}, radius});
    sighting.fuse = fuse;
    return sighting;
}

// Whether the player gets past a wall by going at it.
bool GivesWay(const Collider& wall) {
    const Object& object = wall.Owner();
    const Vexa::BattleManager& battle = Vexa::App::Battle();
    const bool isBall = battle.playerSystem()->CurrentIsRole();
    if (const auto brick = object.GetComponent<BrickBroken>()) {
        const bool hasSaws = battle.playerMode() == LevelPlayerMode::C_Rob_Cycle;
        return (isBall || hasSaws) && brick->BrickHP() != BrickBroken::kUnbreakable;
    }
    // Must come before the test for a loose body, or an enemy with a dynamic body would pass for
    // something to push aside.
    if (object.GetComponentInParents<EnemyController>()) return false;
    const bool isLoose = wall.Body() && wall.Body()->Type() == BodyType::Dynamic;
    return isLoose || object.GetComponent<RunnerBlades>() || object.GetComponent<TimePathRunnerEx>();
}

std::optional<Kind> KindOf(const Collider& collider) {
    const Object& object = collider.Owner();
    const int layer = object.Layer();
    // Asked before IsRunning, so that spikes which are down are still reported, as hazards with
    // isOn false; any other collider that is switched off ends at the next line.
    if (LayerResources::damage().Contains(layer)) return Kind::Hazard;
    if (!collider.IsRunning() || object.GetComponentInParents<PropFollow>()) return {};
    if (LayerResources::ground().Contains(layer)) return Kind::Ground;
    // Asked before the boom layer, as an armed mine's body is an obstacle and its blast is sighted
    // apart, through the Boom component.
    if (const Ref<Boom> mine = object.GetComponent<Boom>()) return mine->IsArmed() ? Kind::Wall : Kind::Curio;
    if (LayerResources::boom().Contains(layer)) return Kind::Hazard;
    if (LayerResources::enemy().Contains(layer)) {
        const Ref<EnemyController> enemy = object.GetComponent<EnemyController>();
        // An enemy that IsGod falls through to the tests below; if it is solid to the player it
        // can end as a Wall, because GivesWay refuses enemies.
        if (enemy && !enemy->IsGod()) return Kind::Enemy;
    }
    if (object.GetComponent<PlayerArrivedTrigger>()) return Kind::Goal;
    if (!Physics::LayersTouching(Layers::Index("Player")).Contains(layer)) return {};
    if (collider.IsTrigger()) return Kind::Curio;
    return GivesWay(collider) ? Kind::Brick : Kind::Wall;
}

// How the object of this collider throws the ball, if it does.
std::optional<Launch> LaunchOf(const Collider& collider) {
    constexpr float kBallRadius = 0.55f;
    const Object& object = collider.Owner();
    // The distance between the centres when the ball just touches the collider: a radius of 1.0
    // gives 1.55.
    const float rim = Shape::Of(collider).radius + kBallRadius;
    if (const auto holder = object.GetComponent<BallHolder>()) {
        const bool isFixed = object.GetComponent<FixCannon>() != nullptr;
        const float muzzle = object.GetComponent<BarrelBase>() ? rim : Distance(object.Position2D(), holder->Muzzle());
        return Launch{isFixed ? std::optional(holder->Heading()) : std::nullopt, holder->LaunchSpeed(),
                      holder->FlightTime(), muzzle};
    }
    if (const auto pointer = object.GetComponent<Pointer_cannon>())
        return Launch{ToVec2(object.Up()), pointer->Speed(), pointer->FlightTime()};
    if (const auto booster = object.GetComponent<Power_cannon>())
        return Launch{std::nullopt, booster->Speed(), booster->FlightTime(), 0.0f, true};
    if (const auto bumper = object.GetComponent<ChocolateStick>()) {
        const float speed = Vexa::App::Battle().playerSystem()->Info().MoveSpeed();
        return Launch{std::nullopt, speed, bumper->FlightTime(), 0.0f, true};
    }
    return {};
}

Sightings See(const Collider& collider) {
    const std::optional<Kind> kind = KindOf(collider);
    if (!kind) return {};
    Object& object = collider.Owner();
    Sighting sighting = Sight(*kind, object, Shape::Of(collider));
    sighting.isOn = collider.IsRunning();
    // A bullet that is switched off is in its pool, not lying in wait.
    if (!sighting.isOn && object.GetComponentInParents<Vexa::Element::ElementBehavior>() && !object.IsActive())
        return {};
    if (object.GetComponent<OneWayEffector>() || object.GetComponentInParents<DirWall>())
        sighting.passage = ToVec2(object.Up());
    // A launch outranks the kind found above, but an object for which KindOf found nothing does
    // not get this far.
    if (const std::optional<Launch> launch = LaunchOf(collider)) {
        sighting.kind = Kind::Launcher;
        sighting.launch = *launch;
        // Where the player has the choice, the angle is pinned to zero, so that a turning barrel
        // does not show up as a spin in Thing.
        sighting.degrees = launch->direction ? DegreesOf(*launch->direction) : 0.0f;
    }
    return {sighting};
}

// An enemy's beam, or the aim line of one that is about to fire.
Sightings See(const LineRenderer& line) {
    Object& object = line.Owner();
    const Ref<EnemyWeapon> weapon = object.GetComponentInParents<EnemyWeapon>();
    const Ref<EnemyAimLine> aim = object.GetComponentInParents<EnemyAimLine>();
    // With an aim line, the beam counts once the aim is ready or when the weapon is a laser;
    // without one, having a weapon above it is enough.
    const bool hurts = aim ? aim->IsReady() || (weapon && weapon->IsLazer()) : weapon != nullptr;
    if (!hurts || !object.GetComponentInParents<EnemyController>()) return {};

    Sightings stretches;
    const std::vector<Vec3>& points = line.Points();
    // Starting at 1 gives one stretch for each pair of neighbours: three points make two
    // stretches, and a single point or an empty line makes none.
    for (std::size_t end = 1; end < points.size(); ++end) {
        stretches.push_back(Sight(Kind::Hazard, object, {{ToVec2(points[end - 1]), ToVec2(points[end])}, kBeamRadius}));
        // Sight took the object's facing; the stretch's own direction replaces it, so a beam that
        // sweeps is seen to turn.
        stretches.back().degrees = DegreesOf(ToVec2(points[end] - points[end - 1]));
    }
    return stretches;
}

Sightings See(const EnemyBullet& bullet) {
    return {Danger(bullet.Owner(), bullet.Owner().Position2D(), kBulletRadius)};
}

Sightings See(const EnemyShotGunBullet& pellet) {
    return {Danger(pellet.Owner(), pellet.Owner().Position2D(), kBulletRadius)};
}

Sightings See(const Boom& mine) {
    if (!mine.IsArmed()) return {};
    return {Danger(mine.Owner(), mine.Owner().Position2D(), mine.DangerRadius(), mine.SecondsLeft())};
}

Sightings See(const hammer& press) {
    const std::optional<float> seconds = press.SecondsToBlow();
    if (!seconds) return {};
    return {Danger(press.Owner(), press.Owner().Position2D(), press.BlowRadius(), *seconds)};
}

Sightings See(const MissileBullet& missile) {
    // ExplosionArea is used as a diameter, and Danger wants a radius: 3.0 becomes 1.5.
    return {Danger(missile.Owner(), missile.Owner().Position2D(), missile.ExplosionArea() / 2.0f)};
}

Sightings See(const mortarFakeProjectile_V3& shell) {
    if (!shell.IsFalling()) return {};
    return {Danger(shell.Owner(), shell.Owner().Position2D(), shell.DamageRange(), shell.SecondsToLanding())};
}

Sightings See(const borisTheFist& brute) {
    constexpr float kSlamRadius = 2.5f;
    if (!brute.IsJumping()) return {};
    return {Danger(brute.Owner(), ToVec2(brute.LandingSpot()), kSlamRadius)};
}

Sightings See(const zeaBot& charger) {
    constexpr float kBulk = 0.8f;
    if (!charger.IsCharging()) return {};
    return {Danger(charger.Owner(), charger.Owner().Position2D(), kBulk)};
}

Sightings See(const D_Ci_Attack& spike) {
    constexpr float kSpikeRadius = 0.5f;
    const Ref<D_Ci> row = spike.Owner().GetComponentInParents<D_Ci>();
    if (!row || !row->IsAttacking()) return {};
    return {Danger(spike.Owner(), spike.Owner().Position2D(), kSpikeRadius)};
}

// Sees the component as the first of these classes that it is.
template <class First, class... Others>
Sightings SeeAs(const Component& component) {
    // The cast gives the component its static type, which picks the right See. For a component
    // that is more than one of the listed classes, the earlier one wins.
    if (const auto* known = dynamic_cast<const First*>(&component)) return See(*known);
    if constexpr (sizeof...(Others) > 0) return SeeAs<Others...>(component);
    return {};
}

}  // namespace

Sightings Recognise(const Component& component) {
    // A component that is switched off matters if it is a collider, since KindOf still reports
    // traps that are down; beams, blasts and enemies that are off are nothing.
    if (!component.IsRunning()) return SeeAs<Collider>(component);
    return SeeAs<Collider, LineRenderer, EnemyBullet, EnemyShotGunBullet, Boom, hammer, MissileBullet,
                 mortarFakeProjectile_V3, borisTheFist, zeaBot, D_Ci_Attack>(component);
}

}  // namespace drive
