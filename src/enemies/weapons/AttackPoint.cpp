/*
 * Looks for something to hurt in a circle around itself each frame, and after a hit hands over to
 * a routine that hides it and stops the search for `_waitTime`.
 */
#include "enemies/weapons/AttackPoint.h"

#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/TrailRenderer.h"

using namespace engine;

void AttackPoint::Describe(Fields<AttackPoint>& fields) {
    fields.Add("_trail", &AttackPoint::_trail)
        .Add("_modelRoot", &AttackPoint::_modelRoot)
        .Add("_demageLayer", &AttackPoint::_demageLayer)
        .Add("_blood", &AttackPoint::_blood)
        .Add("type", &AttackPoint::type)
        .Add("_radius", &AttackPoint::_radius)
        .Add("_waitTime", &AttackPoint::_waitTime);
}

void AttackPoint::OnFrame() {
    if (!_isEnable || Time::Delta() <= 0.0f) return;
    const Ref<Collider> touched = Physics::OverlapCircle(Owner().Position2D(), _radius, _demageLayer);
    if (!touched) return;
    EnemyUtils::Hurt(touched->Owner(), _blood, type);
    StartRoutine(Rest());
}

Routine AttackPoint::Rest() {
    _isEnable = false;
    _modelRoot->SetActive(false);
    co_await Seconds(_waitTime);
    _isEnable = true;
    // The trail is emptied before the model returns, or it could draw a streak from where the
    // weapon vanished to where it is now.
    _trail->Clear();
    _modelRoot->SetActive(true);
}
