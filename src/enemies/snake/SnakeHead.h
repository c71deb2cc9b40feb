#pragma once

#include "enemies/snake/RoadLine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Rigidbody;
}
class SnakePart;

// The head of a snake. It grows its body when it starts, steers after its target, and lays a track along which the
// body follows exactly. Without a target it takes the keys W, A, S and D; Space adds a segment.
class SnakeHead : public engine::Component {
public:
    static void Describe(engine::Fields<SnakeHead>& fields);

    engine::Ref<engine::Object> Target() const { return target; }
    void SetTarget(engine::Ref<engine::Object> newTarget) { target = newTarget; }

    // Nearest the head first. Those that have died stay in the list.
    const std::vector<engine::Ref<SnakePart>>& Parts() const { return parts; }
    RoadLine& Road() const { return *tempHeadRoad; }

    // `count` and the number of pieces from `road` to the tail.
    static int CountingRoad(const RoadLine& road, int count = 0);
    // The point that far along the track, which may also be cut off behind it.
    static engine::Vec3 FindPositionFromHead(RoadLine& road, float remainLength, bool removeRestRoads);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    SnakePart& AddPart();
    void SteerByKeys();
    void Follow();
    void AddRoadWhenTurn();
    void UpdateTempHeadRoad();
    void MoveParts();
    // The point `remain` behind `start`, which lies on `road`. Moves `road` on to the piece that holds the point.
    static engine::Vec3 FindPositionOnRoad(RoadLine*& road, engine::Vec3 start, float remain);

    engine::Template partPfb;
    int count = 0;
    float distance = 0.0f;  // between segments
    float speed = 0.0f;
    float rotateSpeed = 0.0f;  // degrees a second
    float minDistance = 0.0f;  // it stops this near its target
    bool followTarget = false;
    engine::Ref<engine::Object> target;
    bool debug = false;

    engine::Ref<engine::Rigidbody> rb2d;
    std::vector<engine::Ref<SnakePart>> parts;
    std::unique_ptr<RoadLine> tempHeadRoad;
    engine::Vec3 lastRoadPosMark{};
};
