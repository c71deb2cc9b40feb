/*
 * Wipes a ball's trail in one call: first the renderers listed in its content field, then the
 * particle systems looked up afresh among its children.
 */
#include "battle/ball/TrailController.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

using namespace engine;

void TrailController::Describe(Fields<TrailController>& fields) {
    fields.Add("trails", &TrailController::trails);
}

void TrailController::Clear() {
    for (const Ref<TrailRenderer>& trail : trails) trail->Clear();
    for (const auto& sparkles : Owner().GetComponentsInChildren<ParticleSystem>()) sparkles->Clear();
}
