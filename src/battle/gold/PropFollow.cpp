#include "battle/gold/PropFollow.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kAttraction = 4.2f;  // how near a placed coin lets the player come, in collection distances

}  // namespace

void PropFollow::Describe(Fields<PropFollow>& fields) {
    fields.Add("_lerpTime", &PropFollow::_lerpTime)
        .Add("_moveSpeed", &PropFollow::_moveSpeed)
        .Add("_minDist", &PropFollow::_minDist)
        .Add("_speedCurve", &PropFollow::_speedCurve)
        .Add("_lerpCurve", &PropFollow::_lerpCurve)
        .Add("_trailRenderer", &PropFollow::_trailRenderer)
        .Add("canGotTime", &PropFollow::canGotTime)
        .Add("IsFix", &PropFollow::IsFix);
}

void PropFollow::OnEnable() {
    ClearTrail();
    Toss();
    lerpTimer = 0.0f;
    _canGot = false;
    _canGotTimer = canGotTime;
}

void PropFollow::OnFrame() {
    const Ref<PlayerSystem> player = App::Battle().playerSystem();
    const Ref<Object> target = player ? player->target() : nullptr;
    if (IsFix) {
        // Only a role in play in this level takes it. While a level loads, the target still stands where the last
        // one ended, and gold taken then would fall with that level's counters.
        if (target && App::Battle().IsLevelPlaying()) WaitFor(target->Position());
        return;
    }

    if (Owner().Parent()) Owner().SetParent(nullptr);
    _canGotTimer -= Time::Delta();
    _canGot = _canGot || _canGotTimer <= 0.0f;
    if (target) {
        FlyTo(target->Position());
    } else {
        Collect();
    }
}

void PropFollow::Toss() {
    const Vec2 sideways = Random::Game().InsideUnitCircle();
    const Vec3 direction = Normalized(ToVec3(sideways, -Random::Game().Value()));
    startVelocity = direction * _speedCurve.Evaluate(0.0f) * _moveSpeed;
}

void PropFollow::WaitFor(Vec3 player) {
    if (Distance(player, Owner().Position()) >= kAttraction * _minDist) return;
    Owner().SetParent(nullptr);
    App::Event().Call(EventNames::Game::GotMoney, 1);
    IsFix = false;
    _wasPlaced = true;
    lerpTimer = _lerpTime / 2.0f;
    _canGot = true;
    Toss();
}

void PropFollow::FlyTo(Vec3 player) {
    const float seconds = Time::Delta();
    float lerpValue = 1.0f;
    if (lerpTimer < _lerpTime) {
        lerpTimer += seconds;
        lerpValue = lerpTimer / _lerpTime;
    }

    // Steps rather than velocities, so that a frame of no length divides nothing by zero.
    const Vec3 way = player - Owner().Position();
    const Vec3 homingStep = ClampLength(way, _moveSpeed * _speedCurve.Evaluate(lerpValue) * seconds);
    Owner().Translate(Lerp(startVelocity * seconds, homingStep, _lerpCurve.Evaluate(lerpValue)));
    if (_canGot && Length(way) < _minDist) Collect();
}

void PropFollow::Collect() {
    App::Resource().Create("Particle", "AddProp", Owner().Position());
    ClearTrail();
    // Each level brings placed coins of its own, so the pool would only ever gain those.
    _wasPlaced ? Owner().Destroy() : App::Resource().Recycle(Owner());
}

void PropFollow::ClearTrail() const {
    if (_trailRenderer) _trailRenderer->Clear();
}
