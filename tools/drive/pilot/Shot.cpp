/*
 * Foretells the ball's way when nobody steers it. Trace follows a heading through its bounces and
 * lays out waypoints, which the bank-shot, flight and clearance checks then judge one by one,
 * turning length into time where things move. The searches try headings all round and ask
 * neighbouring ones to succeed too, since aim is not exact. Run-ups add a straight roll before the
 * flight and reuse the same landing search. Distances come from the chart, so its routes must have
 * been spread beforehand.
 */
#include "drive/pilot/Shot.h"

#include <algorithm>

#include "data/settings/LayerResources.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kStride = 0.3f;
constexpr float kSkin = 0.02f;  // keeps a cast from starting inside the wall that it has just left
constexpr float kTurningRoom = 0.8f;
constexpr int kMostBounces = 4;
constexpr float kLongestBankShot = 16.0f;
constexpr float kAimStep = 3.0f;   // degrees
constexpr float kAimError = 1.0f;  // a shot must also succeed this many degrees to either side
// Five units flown cost 1 on the chart, so a longer flight has to save more than that to win.
constexpr float kFlightToll = 0.2f;

struct Waypoint {
    Vec2 point;
    Vec2 heading;
    float length;  // of the way so far
    bool hasBounced;
};

// Points along the way of a ball that bounces off `walls`.
std::vector<Waypoint> Trace(Vec2 from, Vec2 heading, float radius, float length, LayerMask walls) {
    std::vector<Waypoint> way;
    float gone = 0.0f;
    // Four bounces allow up to five straight stretches.
    for (int bounces = 0; bounces <= kMostBounces && gone < length; ++bounces) {
        const auto hit = Physics::CircleCast(from, radius - kSkin, heading, length - gone, walls, Triggers::Ignore);
        const float stretch = hit ? hit->distance : length - gone;
        // The start itself gives no waypoint. A stretch of 1.0 yields points at 0.3, 0.6 and 0.9,
        // plus its end if a wall stopped it.
        for (float along = kStride; along < stretch; along += kStride)
            way.push_back({from + heading * along, heading, gone + along, bounces > 0});
        if (!hit) break;
        gone += stretch;
        from += heading * stretch + hit->normal * kSkin;
        // The point at the wall still carries the old heading and does not count this bounce, so a
        // first contact is not yet marked as bounced.
        way.push_back({from, heading, gone, bounces > 0});
        heading = glm::reflect(heading, hit->normal);
    }
    return way;
}

// The length of the shot, if it kills and survives.
std::optional<float> TryBankShot(const std::vector<const Thing*>& enemies, const LookAhead& lookAhead, const Body& body,
                                 Vec2 heading, bool hasBounced) {
    constexpr float kSureHit = 0.15f;
    constexpr float kSureMiss = 0.25f;
    for (const Waypoint& step : Trace(body.position, heading, body.radius, kLongestBankShot, LayerResources::wall())) {
        const float ahead = step.length / body.speed;
        // Floor and dangers are judged for the moment at which the ball gets there. This comes
        // before the enemies, so a hit beyond a pit is worth nothing.
        if (!lookAhead.HasFloor(step.point, ahead) || lookAhead.IsDeadly(step.point, ahead)) return {};
        for (const Thing* enemy : enemies) {
            const float gap = enemy->DistanceAt(step.point, ahead) - body.radius;
            const bool mayStrike = hasBounced || step.hasBounced;
            // The ball must overlap the enemy by more than 0.15. A gap of -0.1 after a bounce
            // neither counts as a hit nor ends the search.
            if (mayStrike && gap < -kSureHit) return step.length;
            // Before a bounce, coming within 0.25 of an enemy spoils the shot.
            if (!mayStrike && gap < kSureMiss) return {};
        }
    }
    return {};
}

Landing TryFlight(const std::vector<const Thing*>& launchers, const Chart& chart, Vec2 from, float radius, Vec2 heading,
                  const Launch& launch) {
    // Brick walls are left out, so a flight is traced straight through them.
    const LayerMask walls = LayerResources::wall() & ~LayerResources::brickWall();
    Landing best{heading};
    const Vec2 muzzle = from + heading * launch.muzzle;
    for (const Waypoint& step : Trace(muzzle, heading, radius, launch.speed * launch.seconds, walls)) {
        const auto catcher = std::ranges::find_if(launchers, [&](const Thing* launcher) {
            // Launchers right beside the start are skipped, or the one that throws the ball would
            // catch it at once. Those that need a run-up catch nothing.
            return !launcher->launch.needsRunUp && launcher->shape.DistanceTo(from) > radius + kStride &&
                   launcher->DistanceAt(step.point, step.length / launch.speed) < radius + kSkin;
        });
        const bool isCaught = catcher != launchers.end();
        // There must be floor enough to turn on.
        const bool canLand =
            chart.At(step.point).hasFloor && chart.At(step.point + step.heading * kTurningRoom).hasFloor;
        // A caught ball goes on from the launcher's centre, so the distance is read there.
        const float distance =
            chart.DistanceAt(isCaught ? (*catcher)->Center() : step.point) + step.length * kFlightToll;
        // A spot at distance 0 is a destination itself and will do without room to turn.
        if ((canLand || isCaught || chart.At(step.point).distance == 0.0f) && distance < best.distance)
            best = {heading, step.length / launch.speed, distance};
        if (isCaught) break;
    }
    return best;
}

}  // namespace

std::optional<Vec2> FindBankShot(const Survey& survey, const LookAhead& lookAhead, const Body& body, bool hasBounced) {
    const std::vector<const Thing*> enemies = survey.All(Kind::Enemy);
    if (enemies.empty()) return {};
    // Tried first, and without the margin for error, because keeping the course needs no aiming.
    if (body.heading != Vec2(0.0f) && TryBankShot(enemies, lookAhead, body, body.heading, hasBounced))
        return body.heading;

    std::optional<Vec2> best;
    float shortest = kLongestBankShot;
    for (float degrees = 0.0f; degrees < 360.0f; degrees += kAimStep) {
        // A new heading starts without a bounce, whatever the ball has done so far.
        const auto attempt = [&](float error) {
            return TryBankShot(enemies, lookAhead, body, Rotated({0.0f, 1.0f}, degrees + error), false);
        };
        const std::optional<float> length = attempt(0.0f);
        // The two neighbours are traced only for a shot shorter than the best so far, which spares
        // most of the casts.
        if (!length || *length >= shortest || !attempt(-kAimError) || !attempt(kAimError)) continue;
        shortest = *length;
        best = Rotated({0.0f, 1.0f}, degrees);
    }
    return best;
}

bool IsWayClear(const LookAhead& lookAhead, Vec2 from, Vec2 velocity, float radius, float seconds) {
    const float speed = Length(velocity);
    // With no speed or no time there are no waypoints, and the way counts as clear.
    return std::ranges::none_of(
        Trace(from, Normalized(velocity), radius, speed * seconds, LayerResources::wall()),
        [&](const Waypoint& step) { return lookAhead.IsDeadly(step.point, step.length / speed); });
}

Landing FindLanding(const Survey& survey, const Chart& chart, Vec2 from, float radius, const Launch& launch) {
    const std::vector<const Thing*> launchers = survey.All(Kind::Launcher);
    const auto attempt = [&](Vec2 heading) { return TryFlight(launchers, chart, from, radius, heading, launch); };
    // A given direction is taken as it is, with no tries to either side.
    if (launch.direction) return attempt(*launch.direction);

    Landing best;
    for (float degrees = 0.0f; degrees < 360.0f; degrees += kAimStep) {
        Landing landing = attempt(Rotated({0.0f, 1.0f}, degrees));
        if (landing.distance >= best.distance) continue;
        // The worst of the three counts: a heading that lands at 4, with neighbours at 4.5 and 9,
        // is valued at 9.
        for (const float error : {-kAimError, kAimError})
            landing.distance = std::max(landing.distance, attempt(Rotated(landing.heading, error)).distance);
        if (landing.distance < best.distance) best = landing;
    }
    return best;
}

float TryRunUp(const Survey& survey, const Chart& chart, const Thing& launcher, Vec2 from, float radius) {
    const Vec2 way = launcher.Center() - from;
    const auto bounce = Physics::CircleCast(from, radius, way, Length(way), LayerResources::wall(), Triggers::Ignore);
    // A wall in between ends the attempt; only the launcher itself may stop the cast.
    if (bounce && bounce->object != launcher.object) return Chart::kUnreachable;
    // A launcher that is not part of the wall layer gives no hit, so the roll ends where the
    // ball's rim meets its shape.
    const float length = bounce ? bounce->distance : launcher.shape.DistanceTo(from) - radius;
    for (float along = 0.0f; along < length; along += kStride) {
        if (!chart.At(from + Normalized(way) * along).hasFloor) return Chart::kUnreachable;
    }
    Launch launch = launcher.launch;
    // The ball leaves a solid launcher as off a wall, and passes straight on through one that did
    // not stop the cast.
    launch.direction = bounce ? glm::reflect(Normalized(way), bounce->normal) : Normalized(way);
    // Starts the flight just short of the contact, so that its first cast does not begin inside
    // the launcher.
    return FindLanding(survey, chart, from + Normalized(way) * (length - kSkin), radius, launch).distance;
}

std::optional<Vec2> FindRunUp(const Survey& survey, const Chart& chart, const Body& body) {
    for (const Thing* launcher : survey.All(Kind::Launcher)) {
        if (!launcher->launch.needsRunUp || launcher->shape.DistanceTo(body.position) > kLongestRunUp) continue;
        // A run-up has to beat the distance by the chart's routes from here, and the first
        // launcher to do so is taken.
        if (TryRunUp(survey, chart, *launcher, body.position, body.radius) >= chart.DistanceAt(body.position)) continue;
        const Vec2 heading = Normalized(launcher->Center() - body.position);
        // Within 3 degrees the present heading is returned unchanged, so Roll sees an equal course
        // and does not steer again.
        return body.heading != Vec2(0.0f) && Angle(heading, body.heading) < kAimStep ? body.heading : heading;
    }
    return {};
}

}  // namespace drive
