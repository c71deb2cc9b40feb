/*
 * Builds the whole star once in OnStart and from then on only rotates it. BuildArm makes one arm,
 * BuildElement gives it a visible element and a collider at the same place, and PlaceComponent
 * sets how far along the arm they sit. Each element is kept with its distance from the hub,
 * because OnFrame derives its spin from that. The colliders are not kept: they turn with the arm
 * but get no spin of their own.
 */
#include "level/spikes/LuckerRoller.h"

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kHalfElement = 0.25f;
constexpr Vec3 kArmPosition{0.0f, 0.0f, -0.25f};

}  // namespace

void LuckerRoller::Describe(Fields<LuckerRoller>& fields) {
    fields.Add("LeftElement", &LuckerRoller::LeftElement)
        .Add("MidElement", &LuckerRoller::MidElement)
        .Add("RightElement", &LuckerRoller::RightElement)
        .Add("LeftCollider", &LuckerRoller::LeftCollider)
        .Add("MidCollider", &LuckerRoller::MidCollider)
        .Add("RightCollider", &LuckerRoller::RightCollider)
        .Add("rollerGroup", &LuckerRoller::rollerGroup)
        .Add("divideGrp", &LuckerRoller::divideGrp)
        .Add("divideLength", &LuckerRoller::divideLength)
        .Add("divideLengthStart", &LuckerRoller::divideLengthStart)
        .Add("rotateGroupSpeed", &LuckerRoller::rotateGroupSpeed)
        .Add("rotateSingleSpeed", &LuckerRoller::rotateSingleSpeed)
        .Add("counterClock", &LuckerRoller::counterClock);
}

void LuckerRoller::OnStart() {
    for (int index = 0; index < divideGrp; ++index) rollerGroupComponent.push_back(BuildArm(index));
}

LuckerRoller::RollerGrp LuckerRoller::BuildArm(int index) const {
    RollerGrp arm{Instantiate(rollerGroup, {.parent = Owner()}), {}};
    arm.grpObject->SetLocalPosition(kArmPosition);
    // If every element would be left out, the arm gets none, but it is still created and turned.
    if (divideLengthStart < divideLength) {
        for (int element = 0; element < divideLength; ++element)
            arm.luckerRollerComponent.push_back(BuildElement(*arm.grpObject, element));
    } else {
        Log::Error("{}lucker Roller start length outside", Owner().Name());
    }
    // Three arms stand at 0, 120 and 240 degrees; seven would stand 51 apart, with a gap of 54
    // after the last.
    const int wholeDegreesApart = 360 / divideGrp;
    arm.grpObject->SetLocalRotation(TurnZ(static_cast<float>(index * wholeDegreesApart)));
    return arm;
}

LuckerRoller::RollerObject LuckerRoller::BuildElement(Object& arm, int index) const {
    // The outer end wins where both apply. With divideLength 5 and divideLengthStart 2, elements 0
    // and 1 are built but inactive, 2 is the inner end, 3 a middle and 4 the outer end.
    const bool isOuterEnd = index > 0 && index == divideLength - 1;
    const bool isInnerEnd = index == 0 || index == divideLengthStart;
    const auto build = [&](const Template& inner, const Template& middle, const Template& outer) {
        const Ref<Object> part = Instantiate(isOuterEnd ? outer : isInnerEnd ? inner : middle, {.parent = arm});
        PlaceComponent(*part, arm, kHalfElement, index == 0 ? -1 : 1, index);
        part->SetActive(index >= divideLengthStart);
        return part;
    };
    const Ref<Object> element = build(LeftElement, MidElement, RightElement);
    build(LeftCollider, MidCollider, RightCollider);
    return {element, Length(element->LocalPosition())};
}

void LuckerRoller::PlaceComponent(Object& component, Object& parent, float length, int placement, int num) {
    component.SetParent(parent, Keep::LocalPose);
    float x = 0.0f;
    // With a length of 0.25, element 1 lies at 0.75 and element 4 at 2.25; BuildElement sends
    // element 0 to the other case, at 0.25.
    if (placement == 1) x = 2.0f * length * static_cast<float>(num) + kHalfElement;
    if (placement == -1) x = length;
    component.SetLocalPosition(kRight * x);
}

void LuckerRoller::OnFrame() {
    // One sign serves both rotations, so the elements still roll the way the arm travels when
    // counterClock reverses it.
    const float seconds = counterClock ? Time::Delta() : -Time::Delta();
    for (const RollerGrp& arm : rollerGroupComponent) {
        arm.grpObject->Rotate(rotateGroupSpeed * seconds);
        // By default an element at 0.75 spins at 337.5 degrees a second and one at 2.25 at 1012.5,
        // as the outer one covers more ground.
        for (const RollerObject& element : arm.luckerRollerComponent)
            element.rollerObject->Rotate(kRight * (element.rollerObjectRadius * rotateSingleSpeed * seconds));
    }
}

void LuckerRoller::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor({1, 1, 1, 1});
    gizmos.Circle(Owner().Position(), 2.0f * kHalfElement * static_cast<float>(divideLength));
}
