/*
 * Small components that work independently of each other: one writes shader globals every frame,
 * one plays a timeline and records its bindings, one detaches its object and copies the pose of
 * another, and one holds just a reference.
 */
#include "level/visuals/SceneHelpers.h"

#include "engine/animation/Timeline.h"
#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void UIBallState::Describe(Fields<UIBallState>& fields) {
    fields.Add("stateColor", &UIBallState::stateColor).Add("stateColorIntensity", &UIBallState::stateColorIntensity);
}

void UIBallState::OnFrame() {
    Graphics::Globals().SetFloat("BallState", 1.0f);
    Graphics::Globals().SetColor("BallStateColor", stateColor * stateColorIntensity);
}

void PlayCamera::Describe(Fields<PlayCamera>& fields) {
    fields.Add("director", &PlayCamera::director).Method("Play", &PlayCamera::Play);
}

void PlayCamera::Play() {
    director->Play();
}

void PlayCamera::OnStart() {
    // When two bindings share a name, emplace keeps the first object and drops the later one.
    for (const Timeline::Binding& binding : director->Bindings()) bindingDict.emplace(binding.name, binding.object);
    Play();
}

void FullFollowAndDestroy::Describe(Fields<FullFollowAndDestroy>& fields) {
    fields.Add("target", &FullFollowAndDestroy::target);
}

void FullFollowAndDestroy::OnStart() {
    // The parent has to be read before SetParent clears it. An object without a parent keeps the
    // target from its fields.
    if (Owner().Parent()) target = Owner().Parent();
    Owner().SetParent(nullptr);
}

void FullFollowAndDestroy::OnFrame() {
    if (!target || !target->IsActive()) {
        Owner().Destroy();
        return;
    }
    Owner().SetPosition(target->Position());
    Owner().SetRotation(target->Rotation());
}

void FollowStartPoint::Describe(Fields<FollowStartPoint>& fields) {
    fields.Add("follow", &FollowStartPoint::follow);
}
