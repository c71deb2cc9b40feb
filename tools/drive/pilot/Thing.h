#pragma once

#include <optional>

#include "drive/pilot/Shape.h"
#include "engine/scene/Object.h"

namespace drive {

enum class Kind {
    Wall,
    Brick,  // a wall that gives way
    Ground,
    Hazard,
    Enemy,  // one that can be hurt now
    Goal,
    Launcher,
    Curio,  // a trigger of unknown use, worth a try when nothing else helps
};

// How a cannon or a pad throws the ball.
struct Launch {
    std::optional<engine::Vec2> direction;  // none where the player has the choice
    float speed = 0.0f;
    float seconds = 0.0f;
    float muzzle = 0.0f;      // how far from the centre the flight starts
    bool needsRunUp = false;  // the ball flies on the way it came, or the way it bounces
};

// What one glance tells of something in the level.
struct Sighting {
    Kind kind = Kind::Wall;
    engine::Ref<engine::Object> object;
    Shape shape;
    float degrees = 0.0f;    // the way it faces
    bool isOn = true;        // spikes are off while they are down
    float fuse = 0.0f;       // seconds until a blast that has been announced
    engine::Vec2 passage{};  // the way in which a one-way wall lets the player through
    Launch launch{};
};

// Something in the level that has been watched for a while, and so can be expected to go on as it has.
// Times are game seconds; `ahead` counts from the latest sighting.
class Thing : public Sighting {
public:
    explicit Thing(Sighting first);
    void Update(Sighting latest);

    engine::Vec2 Center() const { return _center; }
    // Its whole shape lies within this distance of its centre.
    float Reach() const { return _reach; }
    engine::Vec2 CenterAt(float ahead) const;
    float DistanceAt(engine::Vec2 point, float ahead) const;
    bool IsOnAt(float ahead) const;

    float Age() const;
    bool HasMoved() const { return _movedAt.has_value(); }
    // Whether it is part of the scenery: on, and neither moving nor switching of late.
    bool IsSettled() const;

private:
    void Measure();
    void NoteMotion(float seconds);
    void NoteSwitch();

    engine::Vec2 _center{};
    float _reach = 0.0f;

    // The sighting that motion is measured from.
    double _markedAt;
    engine::Vec2 _markedCenter{};
    float _markedDegrees;

    engine::Vec2 _velocity{};
    float _veer = 0.0f;  // degrees a second by which the velocity turns
    float _spin = 0.0f;  // and by which the shape does
    std::optional<double> _movedAt;

    double _firstSeenAt;
    std::optional<double> _switchedAt;
    std::optional<float> _onFor;
    std::optional<float> _offFor;
};

}  // namespace drive
