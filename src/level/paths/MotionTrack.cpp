/*
 * Lays a track over waypoint objects and moves copies of cargo objects along it. On start the
 * subclasses put down the pieces and load the cargo. On each tick they pass their items to Carry,
 * which calls Step and, when that reports a reversal, turns the other items back. The items share
 * pathPoint, whose order changes at run time, so a waypoint number has meaning only together with
 * the present order.
 */
#include "level/paths/MotionTrack.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "level/paths/Waypoints.h"

using namespace engine;

void MovableObject::Describe(Fields<MovableObject>& fields) {
    fields.Add("obj", &MovableObject::obj)
        .Add("pathStartId", &MovableObject::pathStartId)
        .Add("startPosition", &MovableObject::startPosition);
}

void MotionTrack::Describe(Fields<MotionTrack>& fields) {
    fields.Add("pathPoint", &MotionTrack::pathPoint)
        .Add("looper", &MotionTrack::looper)
        .Add("rotate", &MotionTrack::rotate)
        .Add("rotateSpeed", &MotionTrack::rotateSpeed)
        .Add("drawPath", &MotionTrack::drawPath)
        .Add("cornerPfb", &MotionTrack::cornerPfb)
        .Add("tubePfb", &MotionTrack::tubePfb);
}

void MotionTrack::Validate() const {
    if (WaypointCount() < 2 || std::ranges::any_of(pathPoint, [](const Ref<Object>& point) { return !point; }))
        throw std::invalid_argument("a track needs at least two waypoints");
}

void MotionTrack::ValidateCargo(const MovableObject& cargo) const {
    // An item without an obj passes unchecked, since Load and Carry skip it. For the rest, Load
    // reads startPosition and Step uses pathStartId as an index without testing them again.
    if (cargo.obj && (!cargo.startPosition || cargo.pathStartId < 0 || cargo.pathStartId >= WaypointCount()))
        throw std::invalid_argument("what a track carries needs a startPosition, and a waypoint as its pathStartId");
}

void MotionTrack::LayTrack(Ref<Object> parent, float tubeSign) const {
    if (cornerPfb) {
        for (const Ref<Object>& point : pathPoint)
            Instantiate(cornerPfb, {parent, point->Position(), point->Rotation()});
    }
    for (int i = 0; tubePfb && i < SegmentCount(); ++i) {
        const Vec3 from = pathPoint[i]->Position();
        const Vec3 to = pathPoint[(i + 1) % WaypointCount()]->Position();
        const Ref<Object> tube = Instantiate(tubePfb, {.position = from, .rotation = Facing(ToVec2(from - to))});
        tube->SetLocalScale({1.0f, tubeSign * Distance(from, to), 1.0f});
        if (parent) tube->SetParent(parent);
    }
}

void MotionTrack::Load(MovableObject& cargo) const {
    if (!cargo.obj) return;
    cargo.made = Instantiate(cargo.obj, {Owner(), cargo.startPosition->Position(), cargo.startPosition->Rotation()});
    // The marker has given its pose to the copy and is hidden.
    cargo.startPosition->SetActive(false);
}

bool MotionTrack::Step(MovableObject& cargo, float speed) {
    if (rotate) cargo.made->Rotate(rotateSpeed * Time::Delta());
    if (!StepTowards(*cargo.made, pathPoint[cargo.pathStartId]->Position(), speed * Time::Delta())) return false;

    cargo.pathStartId = (cargo.pathStartId + 1) % WaypointCount();
    // On an open track of 4, an item that reaches waypoint 3 gets number 0. After the reversal
    // that is the waypoint it stands on, and number 1 comes next.
    const bool isAtTheEnd = cargo.pathStartId == 0 && !looper;
    if (isAtTheEnd) std::ranges::reverse(pathPoint);
    return isAtTheEnd;
}

// To the waypoint it came from, by that one's new number. What was heading for the first came from none.
void MotionTrack::TurnBack(MovableObject& cargo) const {
    // Step must have reversed pathPoint already. With 4 waypoints, an item going from 1 to 2 gets
    // 4 - 2 = 2, which is now the old waypoint 1. The max keeps 0 from giving 4, which is out of
    // range: it gives 3, the old first waypoint.
    cargo.pathStartId = WaypointCount() - std::max(cargo.pathStartId, 1);
}

void MotionTrack::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor(kWhite);
    for (int i = 0; drawPath && i < SegmentCount(); ++i)
        gizmos.Line(pathPoint[i]->Position(), pathPoint[(i + 1) % WaypointCount()]->Position());
}

void MotionPath::Describe(Fields<MotionPath>& fields) {
    fields.Inherit<MotionTrack>()
        .Add("moveSpeed", &MotionPath::moveSpeed)
        .Add("counterClock", &MotionPath::counterClock)
        .Add("moveObject", &MotionPath::moveObject);
}

void MotionPath::Validate() const {
    MotionTrack::Validate();
    for (const MovableObject& cargo : moveObject) ValidateCargo(cargo);
}

void MotionPath::OnStart() {
    if (counterClock) {
        std::ranges::reverse(pathPoint);
        // Each item now heads for the waypoint before the one it named. Of 4, number 1 becomes 3,
        // which is the old waypoint 0, and 0 stays 0, which is the old waypoint 3.
        for (MovableObject& cargo : moveObject)
            cargo.pathStartId = (WaypointCount() - cargo.pathStartId) % WaypointCount();
    }
    LayTrack(Owner(), -1.0f);
    for (MovableObject& cargo : moveObject) Load(cargo);
}

void MotionPath::OnPhysicsStep() {
    // A reversal in the middle of this loop already counts for the items after it, which move
    // towards their new targets in the same tick.
    for (MovableObject& cargo : moveObject) Carry(cargo, moveObject, moveSpeed);
}

void MovableObjectMulti::Describe(Fields<MovableObjectMulti>& fields) {
    fields.Inherit<MovableObject>().Add("moveSpeed", &MovableObjectMulti::moveSpeed);
}

void MotionPathMulti::Describe(Fields<MotionPathMulti>& fields) {
    fields.Inherit<MotionTrack>().Add("movableObjectMulti", &MotionPathMulti::movableObjectMulti);
}

void MotionPathMulti::Validate() const {
    MotionTrack::Validate();
    for (const MovableObject& cargo : movableObjectMulti) ValidateCargo(cargo);
}

void MotionPathMulti::OnStart() {
    LayTrack(nullptr, 1.0f);
    for (MovableObject& cargo : movableObjectMulti) Load(cargo);
}

void MotionPathMulti::OnFrame() {
    for (MovableObjectMulti& cargo : movableObjectMulti) Carry(cargo, movableObjectMulti, cargo.moveSpeed);
}
