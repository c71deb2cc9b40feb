/*
 * Decides which places the chart's routes lead to and rebuilds them only when something that
 * matters has changed. Each Update redraws the chart, picks a hint or a quarry, and compares the
 * result with what the routes were last made for. RouteTo seeds the chart with destinations,
 * spreads distances from them, and then works launchers in as shortcuts. If the target is out of
 * reach, or a wander is on, those routes are replaced by ones to untried curios. Callers read the
 * outcome from the chart, the leg counter and the intent text, so Update has to run before they
 * look.
 */
#include "drive/pilot/Navigator.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/BattleManager.h"
#include "data/settings/LayerResources.h"
#include "drive/pilot/Shot.h"
#include "engine/core/Enum.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/App.h"

using namespace engine;
using Vexa::App;

namespace drive {
namespace {

// Serves twice: as the size of the destination drawn round a hint, and as the slack for passing
// it. A body of radius 0.4 passes a hint from 0.9 away.
constexpr float kHintRadius = 0.5f;
constexpr float kDrift = 0.8f;  // how far a target may move before it gets new routes
constexpr float kWanderSeconds = 4.0f;
// Added to the distance of a launcher's landing, so a landing at 5 makes the launcher count as 6.
constexpr float kLaunchToll = 1.0f;

std::vector<Shape> ShapesOf(const std::vector<const Thing*>& things) {
    std::vector<Shape> shapes;
    shapes.reserve(things.size());
    for (const Thing* thing : things) shapes.push_back(thing->shape);
    return shapes;
}

// Pairs the shapes by their order and compares first points only; lists of different length are
// unlike. The old list dates from the last routing, so slow movement adds up: 0.5 keeps the
// routes, a further 0.4 the same way renews them.
bool AreAlike(const std::vector<Shape>& some, const std::vector<Shape>& others) {
    return std::ranges::equal(some, others, [](const Shape& one, const Shape& other) {
        return Distance(one.points.front(), other.points.front()) < kDrift;
    });
}

// Not from too near, where there is no time to dodge.
bool IsClearShot(Vec2 from, const Shape& target, float range, const Body& body) {
    // Measured from the target's first point, not its surface. With a range of 3.5, spots within
    // 1.75 are refused.
    const Vec2 way = target.points.front() - from;
    if (Length(way) <= range / 2.0f) return false;
    // The cast ends at the target's rim, so a wall behind it does not spoil the shot.
    return body.shootsThroughWalls || !Physics::CircleCast(from, body.radius / 2.0f, way, Length(way) - target.radius,
                                                           LayerResources::wall(), Triggers::Ignore);
}

}  // namespace

void Navigator::Update(const Survey& survey, const Body& body, float range) {
    const bool isRedrawn = _chart.Draw(survey, body.radius, App::Battle().hasCliff());
    bool hasTriedOne = false;
    // The insertion reports true only for a curio not yet in the set, so resting on one does not
    // count as a new try at each look.
    for (const Thing* curio : survey.All(Kind::Curio)) {
        if (curio->shape.DistanceTo(body.position) < body.radius) hasTriedOne |= _tried.insert(curio->object).second;
    }
    // A newly touched curio may have changed the level, so the wander ends at once and the proper
    // target is routed to again.
    if (hasTriedOne) _wanderUntil = 0.0;

    std::vector<Shape> places;
    if (const Ref<Object> hint = NextHint(body)) {
        places = {{{hint->Position2D()}, kHintRadius}};
        // A hint has to be reached, not shot at.
        range = 0.0f;
        _intent = "on the way to " + hint->Name();
    } else {
        const Things quarry = Quarry(survey);
        places = ShapesOf(quarry);
        // All of the quarry is of one kind, so the first entry speaks for the rest. Goals get
        // range 0, as hints do.
        if (quarry.empty() || quarry.front()->kind != Kind::Enemy) range = 0.0f;
        _intent = quarry.empty() ? "with nothing in sight to go for" : "going for";
        for (const Thing* thing : quarry)
            _intent += fmt::format(" {} ({:.1f}, {:.1f})", thing->object->Name(), thing->Center().x, thing->Center().y);
    }

    const bool isWandering = Time::Now() < _wanderUntil;
    const bool isStale = isRedrawn || range != _range || !AreAlike(places, _places);
    // In a flight the ball is off every route, and needs the routes that it had.
    const bool isLost = _chart.At(body.position).hasFloor && _chart.DistanceAt(body.position) >= Chart::kUnreachable;
    // Both the start and the end of a wander force new routes, since each swaps the set of
    // destinations.
    if (isStale || isLost || (_isExploring && hasTriedOne) || isWandering != _wasWandering) {
        _wasWandering = isWandering;
        _places = std::move(places);
        _range = range;
        // The real target is routed to even during a wander, because only these routes can tell
        // whether a way to it exists.
        RouteTo(_places, range, survey, body);
        const bool hasWay =
            !_chart.At(body.position).hasFloor || _chart.DistanceAt(body.position) < Chart::kUnreachable;
        // The exchange stores the new answer and yields the old one, so the leg counts up only
        // when a way opens, not when it closes.
        if (std::exchange(_hasWay, hasWay) != hasWay && hasWay) ++_leg;
        _isExploring = isWandering || !hasWay;
        if (_isExploring) RouteToCurios(survey, body);
    }
    // Still speaks of the real target, even though the chart may by now lead to curios.
    if (!_hasWay) _intent += ", to which it sees no way";
}

void Navigator::Wander() {
    _wanderUntil = Time::Now() + kWanderSeconds;
}

// Looks for Via1, then Via2 and so on. After passing one it calls itself, so hints lying close
// together can be passed in a single look. Null means that no further hint exists, and Update then
// turns to the quarry. Raising the leg makes the pilot count the passing as progress.
Ref<Object> Navigator::NextHint(const Body& body) {
    const Ref<Object> hint = Scene::Find(fmt::format("Via{}", _hintsPassed + 1));
    if (!hint || Distance(hint->Position2D(), body.position) > kHintRadius + body.radius) return hint;
    ++_hintsPassed;
    ++_leg;
    return NextHint(body);
}

Navigator::Things Navigator::Quarry(const Survey& survey) const {
    const bool mustKill = HasFlag(App::Battle().passMode(), LevelPassMode::KillAll) && App::Battle().EnemyCount() > 0;
    return survey.All(mustKill ? Kind::Enemy : Kind::Goal);
}

void Navigator::RouteTo(const std::vector<Shape>& places, float range, const Survey& survey, const Body& body) {
    // The order matters: old routes go first, then destinations are seeded, and only after
    // spreading can a launcher's landing be given a distance.
    _chart.ClearRoutes();
    for (const Shape& place : places) {
        // Noted here, because the spots from which to shoot at one enemy may all be destinations already for another.
        bool hasShot = false;
        const auto ifClearShot = [&](Vec2 from) {
            const bool isClear = _chart.At(from).hasFloor && IsClearShot(from, place, range, body);
            hasShot |= isClear;
            return isClear ? 0.0f : Chart::kUnreachable;
        };
        if (range > 0.0f) _chart.AddDestination(place, range - place.radius, ifClearShot);
        // With no spot to shoot from, the way leads right up to the target instead.
        if (!hasShot) _chart.AddDestination(place, body.radius / 2.0f, [](Vec2) { return 0.0f; });
    }
    _chart.Spread();
    if (body.canStand) return;

    // A launcher may throw the ball to another, so this goes on while the ways get shorter.
    const Things launchers = survey.All(Kind::Launcher);
    bool isShorter = true;
    // The exchange clears the flag before each round, so the loop ends after one in which no
    // launcher got nearer. A chain of three launchers gets three rounds at most.
    for (std::size_t round = 0; round < launchers.size() && std::exchange(isShorter, false); ++round) {
        for (const Thing* launcher : launchers) isShorter |= RouteThrough(*launcher, survey, body);
        _chart.Spread();
    }
}

// A launcher is as near as the best place that it throws the ball to.
bool Navigator::RouteThrough(const Thing& launcher, const Survey& survey, const Body& body) {
    // Here the throw depends on the direction of approach, so each spot around the launcher gets a
    // distance of its own. Spots within two radii of its surface are ruled out.
    if (launcher.launch.needsRunUp) {
        return _chart.AddDestination(launcher.shape, kLongestRunUp - body.radius, [&](Vec2 from) {
            if (launcher.shape.DistanceTo(from) < 2.0f * body.radius) return Chart::kUnreachable;
            return TryRunUp(survey, _chart, launcher, from, body.radius) + kLaunchToll;
        });
    }
    Launch launch = launcher.launch;
    // A launcher that has moved may no longer throw the way noted for it, so the landing is sought
    // in all directions.
    if (launcher.HasMoved()) launch.direction.reset();
    const float distance = FindLanding(survey, _chart, launcher.Center(), body.radius, launch).distance + kLaunchToll;
    return _chart.AddDestination(launcher.shape, 0.8f * body.radius, [distance](Vec2) { return distance; });
}

void Navigator::RouteToCurios(const Survey& survey, const Body& body) {
    Things curios = survey.All(Kind::Curio);
    std::erase_if(curios, [this](const Thing* curio) { return _tried.contains(curio->object); });
    // In a level that is won by arriving, an enemy may be what keeps a door shut.
    if (!HasFlag(App::Battle().passMode(), LevelPassMode::KillAll))
        std::ranges::copy(survey.All(Kind::Enemy), std::back_inserter(curios));
    // Range 0 makes even the added enemies places to run into.
    RouteTo(ShapesOf(curios), 0.0f, survey, body);
    // Clearing comes too late for the routes just made. A ball on floor counts as lost at the next
    // Update, which routes again with each curio allowed once more.
    if (_chart.DistanceAt(body.position) >= Chart::kUnreachable) _tried.clear();
}

}  // namespace drive
