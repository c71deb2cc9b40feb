/*
 * Drives the head by velocity and sets the body along its track, a linked list of straight pieces
 * that begins at the head. In each frame steering may add a piece, then UpdateTempHeadRoad ties
 * the front one to the head's present place, and only then MoveParts places the segments and drops
 * the track behind the last. Moving the parts earlier would measure them from a stale front piece.
 */
#include "enemies/snake/SnakeHead.h"

#include "enemies/core/EnemyUtils.h"
#include "enemies/snake/SnakePart.h"
#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float newRoadMinDistance = 0.3f;
constexpr std::pair<Key, float> kKeyHeadings[] = {{Key::W, 0.0f}, {Key::S, 180.0f}, {Key::A, 90.0f}, {Key::D, 270.0f}};

}  // namespace

void SnakeHead::Describe(Fields<SnakeHead>& fields) {
    fields.Add("partPfb", &SnakeHead::partPfb)
        .Add("count", &SnakeHead::count)
        .Add("distance", &SnakeHead::distance)
        .Add("speed", &SnakeHead::speed)
        .Add("rotateSpeed", &SnakeHead::rotateSpeed)
        .Add("minDistance", &SnakeHead::minDistance)
        .Add("followTarget", &SnakeHead::followTarget)
        .Add("target", &SnakeHead::target)
        .Add("debug", &SnakeHead::debug);
}

void SnakeHead::OnCreate() {
    rb2d = GetComponent<Rigidbody>();
    rb2d->SetGravityScale(0.0f);
    lastRoadPosMark = Owner().Position();
}

void SnakeHead::OnStart() {
    // One straight piece reaches back as far as the whole body, so the segments that AddPart sets
    // down in a line already lie on the track.
    tempHeadRoad =
        std::make_unique<RoadLine>(Owner().Position(), -Owner().Up(), static_cast<float>(count) * distance, nullptr);
    Ref<SnakePart> last = GetComponent<SnakePart>();
    for (int i = 0; i < count; ++i) {
        SnakePart& part = AddPart();
        last->SetNextPart(part);
        last = part;
    }
}

SnakePart& SnakeHead::AddPart() {
    const Vec3 position = Owner().Position() - Owner().Up() * distance * static_cast<float>(parts.size() + 1);
    parts.push_back(Instantiate(partPfb, {Owner().Parent(), position, Owner().Rotation()})->GetComponent<SnakePart>());
    return *parts.back();
}

void SnakeHead::OnFrame() {
    if (Input::WasKeyPressed(Key::Space)) {
        ++count;
        AddPart();
    }
    if (target && followTarget) {
        Follow();
    } else {
        SteerByKeys();
    }
    UpdateTempHeadRoad();
    MoveParts();
    if (debug) Log::Info("RoadCount={}", CountingRoad(*tempHeadRoad));
}

void SnakeHead::SteerByKeys() {
    for (const auto& [key, heading] : kKeyHeadings) {
        if (!Input::WasKeyPressed(key)) continue;
        Owner().SetRotation(TurnZ(heading));
        AddRoadWhenTurn();
    }
    rb2d->SetVelocity(ToVec2(Owner().Up()) * speed);
}

void SnakeHead::Follow() {
    const Vec2 way = target->Position2D() - Owner().Position2D();
    EnemyUtils::TurnTowards(Owner(), way, rotateSpeed);
    // The head may turn a little every frame. Waiting for more than 0.3 of movement keeps the list
    // short, and the body follows a curve as a chain of short straight lines.
    if (Distance(Owner().Position(), lastRoadPosMark) > newRoadMinDistance) {
        lastRoadPosMark = Owner().Position();
        AddRoadWhenTurn();
    }
    rb2d->SetVelocity(ToVec2(Owner().Up()) * (Length(way) > minDistance ? speed : 0.0f));
}

void SnakeHead::AddRoadWhenTurn() {
    // The old front becomes the next piece and keeps the place and direction it last had. The zero
    // length stands only until UpdateTempHeadRoad measures it later in the frame.
    tempHeadRoad = std::make_unique<RoadLine>(Owner().Position(), -Owner().Up(), 0.0f, std::move(tempHeadRoad));
}

void SnakeHead::UpdateTempHeadRoad() {
    RoadLine& road = *tempHeadRoad;
    road.startPoint = Owner().Position();
    road.direction = -Owner().Up();
    // A lone piece has nothing to measure to and keeps its length. FindPositionOnRoad runs on past
    // the end of the last piece, so the body still finds its place.
    if (road.nextRoadLine) road.length = Distance(road.startPoint, road.nextRoadLine->startPoint);
}

void SnakeHead::MoveParts() {
    RoadLine* road = tempHeadRoad.get();
    Vec3 ahead = Owner().Position();
    for (const Ref<SnakePart>& part : parts) {
        if (!part) break;
        Object& segment = part->Owner();
        // Both `road` and `ahead` carry over, so each segment is searched for from the one before
        // it and the list is walked once.
        const Vec3 position = FindPositionOnRoad(road, ahead, distance);
        segment.SetPosition(position);
        segment.SetRotation(EnemyUtils::FacingPoint(segment, ahead));
        ahead = position;
    }
    // Nobody will come along the rest. A head that is left alone keeps no track at all.
    road->nextRoadLine.reset();
}

Vec3 SnakeHead::FindPositionOnRoad(RoadLine*& road, Vec3 start, float remain) {
    // The bracket is what this piece still holds behind `start`. With length 1, `start` 0.25 along
    // it and `remain` 1, it holds 0.75, and the other 0.25 is measured from the start of the next
    // piece.
    const float over = remain - (road->length - Distance(start, road->startPoint));
    if (over <= 0.0f || !road->nextRoadLine) return start + road->direction * remain;
    road = road->nextRoadLine.get();
    return FindPositionOnRoad(road, road->startPoint, over);
}

int SnakeHead::CountingRoad(const RoadLine& road, int count) {
    return road.nextRoadLine ? CountingRoad(*road.nextRoadLine, count + 1) : count + 1;
}

Vec3 SnakeHead::FindPositionFromHead(RoadLine& road, float remainLength, bool removeRestRoads) {
    RoadLine* found = &road;
    const Vec3 position = FindPositionOnRoad(found, road.startPoint, remainLength);
    // The search has moved `found` on, so the piece that holds the point stays and those behind it
    // are destroyed.
    if (removeRestRoads) found->nextRoadLine.reset();
    return position;
}
