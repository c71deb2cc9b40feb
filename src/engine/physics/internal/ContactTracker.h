#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collision.h"

namespace engine {

// Two colliders, whichever way round. Pairs sort by the age of their colliders.
struct ColliderPair {
    ColliderPair(const Collider& a, const Collider& b);

    auto operator<=>(const ColliderPair&) const = default;

    std::uint32_t older;
    std::uint32_t younger;
};

// Remembers which colliders touch from step to step, and turns that into enter, stay and exit callbacks.
class ContactTracker {
public:
    // A solid contact as the second collider sees it.
    struct Impact {
        Vec2 point{};
        Vec2 normal{};
        Vec2 relativeVelocity{};
        float impulse = 0.0f;
    };

    // A pair may be reported many times in a step. The first report counts, and the impulses add up.
    void ReportCollision(const PlacedCollider& first, const PlacedCollider& second, const Impact& impact);
    void ReportOverlap(const PlacedCollider& first, const PlacedCollider& second);

    // Ends the step: first the exits, then the enters and stays, each in the order of the pairs.
    void Deliver();
    // Sends the exits of a collider that is leaving the world. May be called from a callback.
    void EndContactsOf(const Collider& collider);

private:
    enum class Moment { Enter, Stay, Exit };

    struct Party {
        Ref<Collider> collider;
        Ref<Object> bodyObject;
        bool hasEntered = false;  // and so is owed an exit
    };

    struct Contact {
        auto Key() const { return std::pair(pair, isTrigger); }

        ColliderPair pair;
        bool isTrigger = false;
        bool isOver = false;
        std::size_t reportNumber = 0;
        std::array<Party, 2> parties;  // in the order in which they are told
        Impact impact;
    };

    void Report(const PlacedCollider& first, const PlacedCollider& second, bool isTrigger, const Impact& impact);
    void MergeReports();
    void Continue(Contact& contact);
    void End(Contact& contact);
    void Tell(const Contact& contact, int side, Moment moment);
    static void Call(Component& listener, Moment moment, Collider& other);
    static void Call(Component& listener, Moment moment, const Collision& collision);

    std::vector<Contact> _reports;
    std::vector<Contact> _contacts;      // sorted by key
    std::vector<Contact> _merged;        // kept for its memory
    std::vector<Component*> _listeners;  // a stack, since callbacks nest
};

}  // namespace engine
