/*
 * Turns _root in real time while game time runs slowly.
 */
#include "battle/robot/guns/PlayerMirrorGun.h"

#include "engine/content/Fields.h"

using namespace engine;

namespace {

constexpr float kSlowMotionBelow = 0.5f;

}  // namespace

void PlayerMirrorGun::Describe(Fields<PlayerMirrorGun>& fields) {
    fields.Inherit<PlayerGun>()
        .Add("_root", &PlayerMirrorGun::_root)
        .Add("_rotateSpeed", &PlayerMirrorGun::_rotateSpeed);
}

// Replaces the base's frame step, so neither switch matters here and UpdateFire and UpdateGun are
// not called. A scale of zero, a full stop, does not spin it.
void PlayerMirrorGun::OnFrame() {
    if (Time::Scale() > 0.0f && Time::Scale() < kSlowMotionBelow)
        _root->Rotate(kForward * _rotateSpeed * Time::RealDelta());
}
