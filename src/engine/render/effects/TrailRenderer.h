#pragma once

#include "engine/render/effects/Ribbon.h"

namespace engine {

// The streak that a moving object leaves behind; its length counts from the object. Switching it off erases it.
class TrailRenderer : public Ribbon {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    // In the world, newest first.
    std::vector<Vec3> Points() const;
    // Erases the streak, so that a jump draws no line across the level.
    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void OnDisable() override { Clear(); }
    void Advance(float seconds) override;
    void AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const override;
    void DropExpiredTail();
    void FollowOwner();

    float time = 0.4f;  // seconds that a point lasts
    float step = 0.1f;  // the least distance between two points

    std::vector<Mark> _marks;  // oldest first
};

}  // namespace engine
