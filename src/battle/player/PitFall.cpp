#include "battle/player/PitFall.h"

#include <algorithm>

#include "battle/player/PlayerSystem.h"
#include "battle/player/SafeGround.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;

namespace {

constexpr float kPitDepth = 10.0f;    // units away from the camera
constexpr float kFallSeconds = 1.0f;  // of game time, from the edge to the death

}  // namespace

void PitFall::Step(PlayerSystem& player, const Body& body) {
    if (_checkGround) CheckGround(player, body);
    Sink(body.gravity);
}

void PitFall::SetCliff(bool isOn) {
    _zGround = 0.0f;
    _isOnGround = true;
    _checkGround = isOn;
}

void PitFall::PlaceAtStart(Vec3 position) {
    _lastRevivePosition = position;
    _isDropDied = false;
}

void PitFall::Reset() {
    _isDrop = _isDropDied = false;
    _appendZVelocity = 0.0f;
    _zGround = 0.0f;
    _isOnGround = true;
}

void PitFall::CheckGround(PlayerSystem& player, const Body& body) {
    const Vec2 position = _role.Owner().Position2D();
    const bool isOverGround = IsOverGround(position, body.radius);
    if (_isOnGround && !isOverGround) {
        Log::Info("Leave Ground");
        _isOnGround = false;
        _isDrop = true;
        _zGround = kPitDepth;
        onLeaveGround();
        _role.StartRoutine(FallToDeath(player, body.fallDamage));
    } else if (!_isOnGround && isOverGround) {
        // Too late: it is below the edge by now, and the fall goes on.
        Log::Info("Enter Ground");
        Vexa::App::Event().Call(EventNames::Player::RoleGroundState, true);
        _isOnGround = true;
    }
    // Also on floor that a falling role reaches, across the pit or pushed there: it is floor all the same.
    if (isOverGround && IsSafeGround(position, body.radius)) _lastRevivePosition = ToVec3(position);
}

void PitFall::Sink(float gravity) {
    Object& role = _role.Owner();
    Vec3 position = role.Position();
    if (position.z >= _zGround) {
        // Whatever lowered it onto the floor, such as the robot's drop-in, leaves it at rest there.
        _appendZVelocity = 0.0f;
        return;
    }

    _appendZVelocity += Time::Delta() * gravity;
    position.z = std::min(position.z + _appendZVelocity * Time::Delta(), _zGround);
    role.SetPosition(position);
    if (position.z < _zGround) return;

    _appendZVelocity = 0.0f;
    onLand(position);
}

Routine PitFall::FallToDeath(Ref<PlayerSystem> player, int damage) {
    player->SetInputStatus(false);
    _isDropDied = true;
    co_await Seconds(kFallSeconds);
    // Past every shield: a role that survived would lie in the pit for ever.
    player->Injured(damage, Vexa::Data::DamageType::Hit);
}
