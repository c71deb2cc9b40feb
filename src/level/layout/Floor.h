#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A hole in whichever Floor lies around it. Its outline must stay within that floor's.
class Pit : public engine::Component {
public:
    static void Describe(engine::Fields<Pit>& fields);

    std::vector<engine::Vec2> OutlineAsSeenBy(const engine::Object& floor) const;

private:
    std::vector<engine::Vec2> outline;
};

// A piece of ground. From one outline, less the pits within it, it makes the surface that the MeshRenderer beside it
// shows and the triggers that carry the player.
class Floor : public engine::Component {
public:
    static void Describe(engine::Fields<Floor>& fields);

    const std::vector<engine::Vec2>& Outline() const { return outline; }
    // Whether a point of the world is within the outline, in a pit or not.
    bool Surrounds(engine::Vec2 point) const;

private:
    void Validate() const override;
    void OnCreate() override;

    std::vector<engine::Vec2> outline;
};
