/*
 * Aims at the player frame by frame, counts towards the next shot and, when the timer is full,
 * traces a beam and hurts the players it met. It then casts random splinters from the beam's first
 * landing point, which can hurt as well. Beam and splinters end up in one list of lines, which
 * feeds both the laser drawing and the particles. The aim taken before the shot is kept in
 * targetV3 and is held while isAttack is set, so the splinters judge the player's distance by it.
 */
#include "enemies/carriers/RobotCarrier2weapon.h"

#include <algorithm>

#include "data/settings/LayerResources.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

namespace {

constexpr std::size_t kMostHitsPerSplinter = 10;
constexpr int kParticlesPerTwoUnits = 6;
constexpr Vec3 kTowardsCamera{0.0f, 0.0f, -0.5f};

}  // namespace

void RobotCarrier2weapon::Describe(Fields<RobotCarrier2weapon>& fields) {
    fields.Add("_lazerGen", &RobotCarrier2weapon::_lazerGen)
        .Add("_muzzle", &RobotCarrier2weapon::_muzzle)
        .Add("isAuto", &RobotCarrier2weapon::isAuto)
        .Add("AttackTime", &RobotCarrier2weapon::AttackTime)
        .Add("_maxDistance", &RobotCarrier2weapon::_maxDistance)
        .Add("_shootWidth", &RobotCarrier2weapon::_shootWidth)
        .Add("_damageValue", &RobotCarrier2weapon::_damageValue)
        .Add("_damageType", &RobotCarrier2weapon::_damageType)
        .Add("splitNumber", &RobotCarrier2weapon::splitNumber)
        .Add("splitRadius", &RobotCarrier2weapon::splitRadius)
        .Add("splitDmg", &RobotCarrier2weapon::splitDmg)
        .Add("WallAndPlayerLayer", &RobotCarrier2weapon::WallAndPlayerLayer)
        .Add("loadRingScaleMultiplier", &RobotCarrier2weapon::loadRingScaleMultiplier)
        .Add("onFire", &RobotCarrier2weapon::onFire)
        .Method("Clear", &RobotCarrier2weapon::Clear);
}

void RobotCarrier2weapon::OnCreate() {
    _ring.Make(Owner(), loadRingScaleMultiplier, "DCLoad");
}

void RobotCarrier2weapon::OnFrame() {
    const Ref<Object> target = EnemyUtils::PlayerBody();
    // Without a player the timer stands still too, so the count resumes where it stopped.
    if (!target) return;

    if (!isAttack) {
        targetV3 = target->Position();
        Owner().SetRotation(EnemyUtils::FacingPoint(Owner(), targetV3));
    }
    if (!isAuto) return;
    timer += Time::Delta();
    if (timer >= AttackTime) {
        // Subtracting keeps the remainder, so the rhythm doesn't drift: with an AttackTime of 2, a
        // timer at 2.03 starts the next round at 0.03.
        timer -= AttackTime;
        if (!isAttack) Attack();
    }
    // Shown after the subtraction, so the ring drops back in the same frame as the shot.
    _ring.Show(timer, AttackTime);
}

void RobotCarrier2weapon::Attack() {
    StartRoutine(HoldForAFrame());
    attackTest();
    onFire();
}

Routine RobotCarrier2weapon::HoldForAFrame() {
    isAttack = true;
    co_await NextFrame();
    isAttack = false;
}

void RobotCarrier2weapon::attackTest() {
    const LayerMask blockLayer =
        LayerResources::wall() | LayerResources::brickWall() | LayerResources::stickWall() | LayerResources::boom();
    LazerGen::Objects met;
    const std::vector<Vec3> points =
        _lazerGen->UpdateLazer(_shootWidth.Evaluate(0.0f), _muzzle->Position(), _muzzle->Up(), splitNumber,
                               _maxDistance, LayerResources::mirror(), LayerResources::player(), blockLayer, met);
    for (const Ref<Object>& object : met) {
        if (object && LayerResources::player().Contains(object->Layer()))
            EnemyUtils::Hurt(*object, _damageValue, _damageType);
    }

    // The trace has to return at least two points: the start of the beam and the end of its first
    // stretch.
    const Vec3 landing = points[1];
    std::vector<LazerGen::LazerData> lines;
    // The clamp keeps a negative count from turning into a huge unsigned size. The extra place is
    // for the beam itself, so 3 splinters make 4 lines.
    lines.reserve(static_cast<std::size_t>(std::max(splitNumber, 0)) + 1);
    // Split deals its damage while the list is being filled, so a player can be hurt by the beam
    // and again by several splinters.
    for (int i = 0; i < splitNumber; ++i) lines.push_back({landing, Split(landing)});
    lines.push_back({points[0], landing});
    _lazerGen->AttackLine(lines);
    DisplayParticle(lines);
}

Vec3 RobotCarrier2weapon::Split(Vec3 origin) const {
    Random& random = Random::Game();
    const Vec2 direction = Normalized(Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
    const float length = random.Range(0.0f, splitRadius);

    std::vector<RayHit> hits = Physics::RaycastAll(ToVec2(origin), direction, length, WallAndPlayerLayer);
    // A splinter that meets nothing runs its full random length; otherwise it ends at the position
    // of the first object in the hit list.
    if (hits.empty()) return origin + ToVec3(direction * length);
    if (hits.size() > kMostHitsPerSplinter) hits.resize(kMostHitsPerSplinter);

    const Vec3 end = hits.front().object->Position();
    // Measured from the last aim, not from where the player is now. With a splitRadius of 2 and
    // the player 3 away at that aim, the splinter is drawn but hurts nobody.
    if (Distance(origin, targetV3) > splitRadius) return end;
    for (const RayHit& hit : hits) {
        if (hit.object && LayerResources::player().Contains(hit.object->Layer()))
            EnemyUtils::Hurt(*hit.object, splitDmg, _damageType);
    }
    return end;
}

void RobotCarrier2weapon::DisplayParticle(const std::vector<LazerGen::LazerData>& lines) {
    _linePs.Resize(lines.size(), "Particle", "SnaperShapeParticle_Player", Owner());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float halfLength =
            StretchParticles(_linePs[i], lines[i].StartPoint + kTowardsCamera, lines[i].OverPoint + kTowardsCamera);
        // Rounded down before multiplying: a half length of 2.7 counts as 2 and gives 12
        // particles, and one below 1 gives none.
        _linePs[i].Emit(FloorToInt(halfLength) * kParticlesPerTwoUnits);
    }
}
