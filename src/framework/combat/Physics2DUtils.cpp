/*
 * Traces a laser as a chain of raycasts, one for each stretch between mirrors. Both entry points
 * share the same loop, which updates the caller's cast budget, hit list and free end in place and
 * reports why it stopped. Each entry point then narrows that reason to its own result.
 */
#include "framework/combat/Physics2DUtils.h"

using namespace engine;

namespace Vexa::Tool::Physics2DUtils {
namespace {

enum class Stop { OutOfCasts, FreeSpace, Solid, Player };

struct Lazer {
    float length;
    float precision;
    LayerMask reflectMask;
    LayerMask solidMask;
    LayerMask playerMask;

    Stop Follow(Vec2 start, Vec2 direction, int& casts, std::vector<RayHit>& hits, Vec2& freeEnd) const {
        // With 2 casts and two mirrors in the way, both hits are recorded and the ray ends as
        // OutOfCasts, with freeEnd unwritten.
        while (casts > 0) {
            --casts;
            const auto hit = Physics::Raycast(start, direction, length, reflectMask | solidMask | playerMask);
            if (!hit) {
                freeEnd = start + direction * length;
                return Stop::FreeSpace;
            }
            hits.push_back(*hit);
            const int layer = hit->object->Layer();
            // The cast sees only the three masks, so a hit that is neither mirror nor solid must
            // be the player.
            if (!reflectMask.Contains(layer)) return solidMask.Contains(layer) ? Stop::Solid : Stop::Player;
            // Starting exactly on the surface, the next cast could hit the same mirror again at
            // once.
            start = hit->point + hit->normal * precision;
            direction = glm::reflect(direction, hit->normal);
        }
        return Stop::OutOfCasts;
    }
};

}  // namespace

bool RaycastLazer(Vec2 startPoint, Vec2 direct, float length, LayerMask reflectMask, LayerMask solidMask,
                  float precision, int& cnt, std::vector<RayHit>& queues, Vec2& lastUnhitPoint) {
    const Lazer lazer{length, precision, reflectMask, solidMask};
    // Running out of casts also counts as true.
    return lazer.Follow(startPoint, direct, cnt, queues, lastUnhitPoint) != Stop::FreeSpace;
}

LazerEnd RaycastLazerHurt(Vec2 startPoint, Vec2 direct, float length, LayerMask reflectMask, LayerMask solidMask,
                          LayerMask playerMask, float precision, int& cnt, std::vector<RayHit>& queues,
                          Vec2& lastUnhitPoint) {
    const Lazer lazer{length, precision, reflectMask, solidMask, playerMask};
    switch (lazer.Follow(startPoint, direct, cnt, queues, lastUnhitPoint)) {
        case Stop::Solid: return LazerEnd::Solid;
        case Stop::Player: return LazerEnd::Player;
        // Free space and a spent budget both read as Nothing; only the first writes
        // lastUnhitPoint.
        default: return LazerEnd::Nothing;
    }
}

}  // namespace Vexa::Tool::Physics2DUtils
