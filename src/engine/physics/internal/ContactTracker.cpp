/*
 * Turns the touches reported during a step into enter, stay and exit callbacks. Reports pile up
 * until Deliver, which merges them into a list of contacts sorted by pair, sends the exits of
 * those that were not reported again, and then the enters and stays of the rest. Each side of a
 * contact remembers whether it has heard the enter, and that flag alone decides whether it still
 * gets an exit. Callbacks may end contacts while the list is being walked, so ending one only
 * marks it, and Deliver erases it last.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/internal/Placed.h"
#include "engine/platform/Log.h"

namespace engine {

// Serials 7 and 3 give older 3 and younger 7 whichever way round they come, so both orders make
// the same key.
ColliderPair::ColliderPair(const Collider& a, const Collider& b)
    : older(std::min(a.Identity().Serial(), b.Identity().Serial())),
      younger(std::max(a.Identity().Serial(), b.Identity().Serial())) {}

void ContactTracker::ReportCollision(const PlacedCollider& first, const PlacedCollider& second, const Impact& impact) {
    Report(first, second, false, impact);
}

void ContactTracker::ReportOverlap(const PlacedCollider& first, const PlacedCollider& second) {
    Report(first, second, true, {});
}

void ContactTracker::Report(const PlacedCollider& first, const PlacedCollider& second, bool isTrigger,
                            const Impact& impact) {
    const auto party = [](const PlacedCollider& placed) {
        return Party{placed.component, placed.carrier ? &placed.carrier->component.Owner() : nullptr};
    };
    // The size is read before the report is added, so the first report of a step gets number 0.
    Contact& contact = _reports.emplace_back(Contact{.pair = {first.component, second.component},
                                                     .isTrigger = isTrigger,
                                                     .reportNumber = _reports.size(),
                                                     .parties = {party(first), party(second)},
                                                     .impact = impact});

    // What is struck hears first, before the striker has had the chance to switch it off. That is the side without
    // a body, or else the younger one.
    const auto rank = [](const Party& side) { return std::pair(!side.bodyObject, side.collider.Identity()); };
    // The higher rank goes first. An impact is stored as the second party sees it, so swapping the
    // parties turns its vectors round as well.
    if (rank(contact.parties[0]) < rank(contact.parties[1])) {
        std::swap(contact.parties[0], contact.parties[1]);
        contact.impact.normal = -impact.normal;
        contact.impact.relativeVelocity = -impact.relativeVelocity;
    }
}

void ContactTracker::Deliver() {
    MergeReports();
    // Callbacks only ever mark contacts as over, so the list holds still.
    for (Contact& contact : _contacts) {
        if (contact.isOver) End(contact);
    }
    for (Contact& contact : _contacts) {
        if (!contact.isOver) Continue(contact);
    }
    std::erase_if(_contacts, [](const Contact& contact) { return contact.isOver; });
}

// Also runs between steps. Nothing is erased here, so the loops in Deliver stay valid when a
// callback leads to this.
void ContactTracker::EndContactsOf(const Collider& collider) {
    const std::uint32_t serial = collider.Identity().Serial();
    for (Contact& contact : _contacts) {
        if (contact.pair.older == serial || contact.pair.younger == serial) End(contact);
    }
}

// Brings the contacts up to date with this step's reports. Those that were not reported again are over.
void ContactTracker::MergeReports() {
    // The sort is not stable by itself. The report number makes the earliest report of a pair lead
    // its group, and that one supplies the point and normal.
    std::ranges::sort(_reports, {}, [](const Contact& report) { return std::pair(report.Key(), report.reportNumber); });

    _merged.clear();
    auto known = _contacts.begin();
    const auto retire = [this](const Contact& contact) { _merged.emplace_back(contact).isOver = true; };
    for (Contact& report : _reports) {
        if (!_merged.empty() && _merged.back().Key() == report.Key()) {
            // Reports with impulses 2, 1 and 0.5 become one contact with 3.5.
            _merged.back().impact.impulse += report.impact.impulse;
            continue;
        }
        while (known != _contacts.end() && known->Key() < report.Key()) retire(*known++);
        if (known != _contacts.end() && known->Key() == report.Key()) {
            // A contact that EndContactsOf closed since the last delivery has already sent its
            // exits, so touching again counts as a new enter.
            for (Party& party : report.parties) party.hasEntered = !known->isOver;
            ++known;
        }
        _merged.push_back(report);
    }
    // Known contacts that sort after the last report were not reported either.
    std::for_each(known, _contacts.end(), retire);

    _contacts.swap(_merged);
    _reports.clear();
}

void ContactTracker::Continue(Contact& contact) {
    // Both sides hear of a new contact, even if the first one ends it: a bullet that vanishes has still hit.
    const bool isNew = !contact.parties[0].hasEntered;
    for (int side = 0; side < 2 && (isNew || !contact.isOver); ++side) {
        Tell(contact, side, isNew ? Moment::Enter : Moment::Stay);
        // Only now, so that no component hears the exit before it has heard the enter.
        if (isNew) contact.parties[side].hasEntered = true;
    }
    // If a callback ended a new contact, a side that was not yet marked as entered got no exit
    // then. It gets it here. Sides that were already told have their flag cleared and hear nothing
    // twice.
    if (contact.isOver) End(contact);
}

void ContactTracker::End(Contact& contact) {
    contact.isOver = true;
    for (int side = 0; side < 2; ++side) {
        // The flag is cleared before the call, so an exit callback that ends the same contact
        // again does not repeat the exit.
        if (std::exchange(contact.parties[side].hasEntered, false)) Tell(contact, side, Moment::Exit);
    }
}

void ContactTracker::Tell(const Contact& contact, int side, Moment moment) {
    const Party& own = contact.parties[side];
    const Ref<Collider> other = contact.parties[1 - side].collider;
    if (!own.collider || !other) return;

    // A callback may cause another Tell, which adds its listeners above this point and cuts them
    // off again. The list can be reallocated meanwhile, so it is read by index.
    const std::size_t begin = _listeners.size();
    const auto enlist = [this](const Object& object) {
        for (const auto& component : object.ComponentList()) _listeners.push_back(component.get());
    };
    enlist(own.collider->Owner());
    // A collider on a child object is heard by the body's object too, but an object that holds
    // both is enlisted once.
    if (own.bodyObject && own.bodyObject != &own.collider->Owner()) enlist(*own.bodyObject);

    // Side 1 gets the impact as stored, side 0 the reverse: a normal of (0, 1) reaches side 0 as
    // (0, -1).
    const float sign = side == 1 ? 1.0f : -1.0f;
    const Impact& impact = contact.impact;
    const Collision collision{other,
                              other->Owner(),
                              own.collider,
                              impact.point,
                              impact.normal * sign,
                              impact.relativeVelocity * sign,
                              moment == Moment::Exit ? 0.0f : impact.impulse};

    // Any callback can remove the other collider or switch off a later listener, so both are
    // checked again before each call.
    for (std::size_t i = begin; i < _listeners.size() && other; ++i) {
        if (moment == Moment::Stay && contact.isOver) break;
        Component& listener = *_listeners[i];
        if (!listener.IsAlive() || !listener.IsRunning()) continue;
        Guarded("a contact",
                [&] { contact.isTrigger ? Call(listener, moment, *other) : Call(listener, moment, collision); });
    }
    _listeners.resize(begin);
}

void ContactTracker::Call(Component& listener, Moment moment, Collider& other) {
    switch (moment) {
        case Moment::Enter: return listener.OnTriggerEnter(other);
        case Moment::Stay: return listener.OnTriggerStay(other);
        case Moment::Exit: return listener.OnTriggerExit(other);
    }
}

void ContactTracker::Call(Component& listener, Moment moment, const Collision& collision) {
    switch (moment) {
        case Moment::Enter: return listener.OnCollisionEnter(collision);
        case Moment::Stay: return listener.OnCollisionStay(collision);
        case Moment::Exit: return listener.OnCollisionExit(collision);
    }
}

}  // namespace engine
