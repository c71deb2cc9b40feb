#pragma once

#include "engine/scene/Template.h"

// Something that a track carries.
struct MovableObject {
    static void Describe(engine::Fields<MovableObject>& fields);

    engine::Template obj;
    int pathStartId = 0;  // the waypoint it is heading for
    engine::Ref<engine::Object> startPosition;

    engine::Ref<engine::Object> made;
};

// Base of the tracks that build themselves from waypoint objects and carry things along, round and round or to and
// fro. When one of those reaches an end, they all turn back.
class MotionTrack : public engine::Component {
public:
    static void Describe(engine::Fields<MotionTrack>& fields);

protected:
    void ValidateCargo(const MovableObject& cargo) const;
    void Validate() const override;

    // A corner piece on every waypoint and a tube from each to the next. A tube is stretched along y by its length
    // times `tubeSign`, and its y axis points backwards.
    void LayTrack(engine::Ref<engine::Object> parent, float tubeSign) const;
    void Load(MovableObject& cargo) const;

    template <class Cargo>
    void Carry(Cargo& cargo, std::vector<Cargo>& all, float speed) {
        if (!cargo.made || !Step(cargo, speed)) return;
        for (Cargo& other : all) {
            if (&other != &cargo) TurnBack(other);
        }
    }

    int WaypointCount() const { return static_cast<int>(pathPoint.size()); }

    std::vector<engine::Ref<engine::Object>> pathPoint;

private:
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    int SegmentCount() const { return looper ? WaypointCount() : WaypointCount() - 1; }
    // True when it has reached the end and the waypoints have been reversed.
    bool Step(MovableObject& cargo, float speed);
    void TurnBack(MovableObject& cargo) const;

    bool looper = false;
    bool rotate = false;
    engine::Vec3 rotateSpeed{0.0f, 0.0f, 60.0f};  // degrees a second
    bool drawPath = true;
    engine::Template cornerPfb;
    engine::Template tubePfb;
};

// A track whose things all go at one speed.
class MotionPath : public MotionTrack {
public:
    static void Describe(engine::Fields<MotionPath>& fields);

private:
    void Validate() const override;
    void OnStart() override;
    void OnPhysicsStep() override;

    float moveSpeed = 2.5f;
    bool counterClock = false;
    std::vector<MovableObject> moveObject;
};

struct MovableObjectMulti : MovableObject {
    static void Describe(engine::Fields<MovableObjectMulti>& fields);

    float moveSpeed = 2.5f;
};

// A track whose things each have a speed of their own.
class MotionPathMulti : public MotionTrack {
public:
    static void Describe(engine::Fields<MotionPathMulti>& fields);

private:
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<MovableObjectMulti> movableObjectMulti;
};
