/*
 * Lets the stick aim a loaded cannon, draws the expected path and fires on release. Once the ball
 * is swallowed, Operate counts down the intro and moves the status from Show to Rotate. In Rotate,
 * FollowStick turns the body and may call CannonAttack, whose Discharge sets Attack; the base
 * class returns to Hide after the recovery. The arrow starts each hold at length 0, since both a
 * shot and an abandoned hold reset it.
 */
#include "level/launchers/Cannon.h"

#include "battle/ball/RoleController.h"
#include "battle/camera/CameraEffectType.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kDefaultFov = 9.5f;
constexpr float kIntroSeconds = 1.0f;
constexpr float kRecoverySeconds = 1.3f;
constexpr float kDeadZone = 0.3f;
constexpr float kArrowGrowth = 1.5f;  // full lengths a second
constexpr float kArrowLift = 0.1f;    // towards the camera

}  // namespace

Cannon::Cannon() : CannonBase(kDefaultFov, kRecoverySeconds) {}

void Cannon::Describe(Fields<Cannon>& fields) {
    fields.Inherit<CannonBase>()
        .Add("RayLayer", &Cannon::RayLayer)
        .Add("isGod", &Cannon::isGod)
        .Add("isDontUseDiezom", &Cannon::isDontUseDiezom)
        .Add("ArrowDirMax", &Cannon::ArrowDirMax)
        .Add("_anim", &Cannon::_anim)
        .Add("_collider", &Cannon::_collider)
        .Add("_Arrow", &Cannon::_Arrow)
        .Add("_Arrow2", &Cannon::_Arrow2);
}

void Cannon::OnStatusChanged() {
    _collider->SetTrigger(Status() == StatusType::Hide);
    if (Status() != StatusType::Show) return;
    _anim->SetTrigger("ShowCannon");
    _introLeft = kIntroSeconds;
    AxisMagnitude = 0.0f;
}

void Cannon::OnAbandoned() {
    CannonBase::OnAbandoned();
    SetArrowLength(0.0f);
    _anim->SetTrigger("Empty");
}

void Cannon::Operate() {
    if (Status() == StatusType::Rotate) {
        FollowStick();
    } else {
        _introLeft -= Time::Delta();
        if (_introLeft <= 0.0f) {
            Ball().PowerReSet();
            SetStatus(StatusType::Rotate);
        }
    }
    // The status is read again because both branches can change it: the frame that ends the intro
    // already grows the arrow, and a frame that fires must not bring back the arrow it has just
    // cleared. At 1.5 full lengths a second the arrow is complete after about 0.67 seconds.
    if (Status() == StatusType::Rotate) SetArrowLength(arrowDir + ArrowDirMax * kArrowGrowth * Time::Delta());
}

void Cannon::FollowStick() {
    InputManager& input = App::Input();
    const Vec2 stick = input.GetAxis();
    if (stick != Vec2(0.0f)) Body().SetRotation(Facing(stick));
    // A new touch skips the growth and asks for the full arrow, which Operate draws later in the
    // same frame.
    if (input.GetAxisDown()) arrowDir = ArrowDirMax;
    // Kept from the last pressed frame, because the lift is judged by it: 0.5 fires, while 0.2
    // does so only with isDontUseDiezom.
    if (input.GetAxisPress()) AxisMagnitude = Length(stick);
    if (input.GetAxisUp() && (AxisMagnitude > kDeadZone || isDontUseDiezom)) CannonAttack();
}

void Cannon::SetArrowLength(float length) {
    arrowDir = std::min(length, ArrowDirMax);
    ArrowUpdate();
}

void Cannon::ArrowUpdate() const {
    const auto lifted = [this](Vec2 point) { return ToVec3(point, Owner().Position().z - kArrowLift); };
    const Vec2 origin = Muzzle();
    // The legs grow with the muzzle's distance from the pivot, 1 in the cannon as built; only the look for the first
    // wall reaches just `arrowDir`. The shot itself goes at the set speed whatever that distance.
    const Vec2 way = Muzzle() - Pivot();
    if (const auto hit = Physics::Raycast(origin, way, arrowDir, RayLayer)) {
        // The second leg gets what the first has left over: with the muzzle 1 from the pivot, an
        // arrowDir of 13 and a wall 5 away, it is 8 long.
        const Vec2 end = hit->point + glm::reflect(way, hit->normal) * (arrowDir - hit->distance);
        _Arrow->SetPoints(lifted(origin), lifted(hit->point));
        _Arrow2->SetPoints(lifted(hit->point), lifted(end));
    } else {
        _Arrow->SetPoints({});
        _Arrow2->SetPoints(lifted(origin), lifted(origin + way * arrowDir));
    }
}

void Cannon::CannonAttack() {
    if (Status() != StatusType::Rotate) return;
    SetArrowLength(0.0f);
    _anim->SetTrigger("Attack");
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::DeathShake);
    // The camera keeps its zoom until the flight ends.
    Discharge().OnCannonAttack(FlightTime(), isGod, true);
}
