/*
 * Two timers run the conveyor: one counts up to createTime and spawns a copy, the other counts up
 * to the Value() of a path runner and destroys its own object.
 */
#include "level/paths/PathObjCreate.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "level/paths/TimePathRunnerEx.h"

using namespace engine;

void PathObjCreate::Describe(Fields<PathObjCreate>& fields) {
    fields.Add("pathObj", &PathObjCreate::pathObj)
        .Add("createTime", &PathObjCreate::createTime)
        .Add("timer", &PathObjCreate::timer);
}

void PathObjCreate::Validate() const {
    if (!pathObj || createTime <= 0.0f) throw std::invalid_argument("it needs a pathObj and a createTime above 0");
}

void PathObjCreate::OnFrame() {
    timer += Time::Delta();
    if (timer < createTime) return;
    // Subtracting keeps the surplus, so the beat does not drift: at 1.02 with a createTime of 1,
    // the next count starts at 0.02. A frame makes one copy at most.
    timer -= createTime;
    Instantiate(*pathObj, {.parent = Owner().Parent()})->SetActive(true);
}

void ExitPathCollider::Describe(Fields<ExitPathCollider>& fields) {
    fields.Add("_path", &ExitPathCollider::_path);
}

void ExitPathCollider::OnCreate() {
    destroyTime = _path->Value();
}

void ExitPathCollider::OnFrame() {
    if (!isUpdate) return;
    timer += Time::Delta();
    if (timer >= destroyTime) Owner().Destroy();
}

void ExitPathCollider::OnCollisionEnter(const Collision& collision) {
    if (!LayerResources::player().Contains(collision.object->Layer())) return;
    // Both are needed: the first stops the runner, the second stops the countdown that would
    // destroy the object.
    _path->SetEnabled(false);
    isUpdate = false;
}
