/*
 * Picks the player's next move by a beam search over short moves. The constructor forecasts where
 * the moving things will be at each moment and drops those the player could not meet by then.
 * BestHeading grows chains of moves through Headings and Extend, which prices walls, missing
 * floor, things met and the distance left on the chart, and it thins them out after each move. The
 * object refers to the chart and to the survey's things, so both have to outlive it.
 */
#include "drive/pilot/LookAhead.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace drive {
namespace {

constexpr int kMoves = 8;
// Eight moves of 0.1 seconds with three moments each make 24 moments, 0.8 seconds of the player's
// time.
constexpr int kMomentsPerMove = 3;
constexpr int kHeadings = 16;
// After the first move a chain has at most 18 headings to try, so this limits a move to 252
// extensions.
constexpr std::size_t kChainsKept = 14;
constexpr float kSameEnd = 0.55f;  // of a move's length: chains that end nearer together count as one

// Costs are in units of distance from the destination, summed over the moves.
constexpr float kDeath = 3000.0f;
constexpr float kBump = 150.0f;
constexpr float kCloseShave = 25.0f;
constexpr float kTurn = 0.25f;
constexpr float kStrikeReward = 2.0f;
constexpr float kTrust = 0.8f;  // how much a move's dangers count, compared with those of the move before

constexpr float kGraze = 0.12f;  // a gap this small is as good as a hit

}  // namespace

LookAhead::LookAhead(const Survey& survey, const Chart& chart, const Body& body, float margin)
    : _chart(chart), _body(body), _margin(margin), _hazards(survey.All(Kind::Hazard)) {
    // Settled walls are left out because the chart already shows them. Moving ground is kept
    // apart, as it carries the player and does no harm.
    std::vector<const Thing*> things = _hazards;
    for (const Thing* thing : survey.All()) {
        if (thing->kind == Kind::Enemy || (thing->kind == Kind::Wall && !thing->IsSettled())) things.push_back(thing);
        if (thing->kind == Kind::Ground && !thing->IsSettled()) _ferries.push_back(thing);
    }
    for (int moment = 0; moment < kMoves * kMomentsPerMove; ++moment) {
        const float ahead = SecondsTo(moment);
        Moment& near = _moments.emplace_back();
        for (const Thing* thing : things) {
            const Vec2 center = thing->CenterAt(ahead);
            // `ahead` is in the world's seconds, and dividing by the pace gives the player's: at
            // pace 0.5, 0.05 seconds of the world leave the player 0.1 seconds to move.
            const float reach = thing->Reach() + body.radius + margin + body.speed * ahead / body.worldPace;
            if (Distance(center, body.position) < reach && thing->IsOnAt(ahead)) near.push_back({thing, center});
        }
    }
}

Vec2 LookAhead::BestHeading() const {
    std::vector<Chain> chains{{.end = _body.position, .last = _body.heading}};
    for (int move = 0; move < kMoves; ++move) {
        std::vector<Chain> longer;
        for (const Chain& chain : chains) {
            for (const Vec2 heading : Headings(chain, move)) longer.push_back(Extend(chain, heading, move));
        }
        // Being stable, the sort leaves equal costs in the order of Headings, which puts standing
        // and going straight on first.
        std::ranges::stable_sort(longer, {}, &Chain::cost);

        chains.clear();
        for (const Chain& chain : longer) {
            const auto endsAlike = [&](const Chain& kept) {
                // As the list is sorted, the cheapest of the chains that end close together is the
                // one kept. At a speed of 6, close means within 0.33 units.
                return Distance(kept.end, chain.end) < kSameEnd * _body.speed * kMoveSeconds;
            };
            if (std::ranges::none_of(chains, endsAlike)) chains.push_back(chain);
            if (chains.size() == kChainsKept) break;
        }
    }
    // Never empty: each chain has at least one heading, and the cheapest extension is always kept.
    return chains.front().first;
}

// By the world's clock.
float LookAhead::SecondsTo(int moment) const {
    return static_cast<float>(moment + 1) * _body.worldPace * kMoveSeconds / kMomentsPerMove;
}

std::vector<Vec2> LookAhead::Headings(const Chain& chain, int move) const {
    // After a strike the chain only waits. Each remaining move still earns the reward, so an early
    // strike beats a late one.
    if (chain.hasStruck) return {Vec2(0.0f)};
    std::vector<Vec2> headings;
    if (_body.canStand) headings.emplace_back(0.0f);
    if (chain.last != Vec2(0.0f)) headings.push_back(chain.last);
    static const auto compass = [] {
        std::array<Vec2, std::size_t{2} * kHeadings> all{};
        for (std::size_t index = 0; index < all.size(); ++index)
            all[index] = Rotated({0.0f, 1.0f}, 360.0f * static_cast<float>(index) / all.size());
        return all;
    }();
    // The move that will really be made is chosen twice as finely.
    for (std::size_t index = 0; index < compass.size(); index += move == 0 ? 1 : 2) headings.push_back(compass[index]);
    return headings;
}

LookAhead::Chain LookAhead::Extend(Chain chain, Vec2 heading, int move) const {
    if (move == 0) chain.first = heading;
    // Turning away from the present heading costs 1.0 on the first move and 0.25 later, which
    // keeps the player from wavering between ways that are about equal.
    if (heading != chain.last) chain.cost += kTurn * (move == 0 ? 4.0f : 1.0f);
    chain.last = heading;

    float danger = 0.0f;
    for (int moment = move * kMomentsPerMove; moment < (move + 1) * kMomentsPerMove && !chain.hasStruck; ++moment) {
        const Vec2 next = chain.end + heading * (_body.speed * kMoveSeconds / kMomentsPerMove);
        // A bump leaves the chain where it was for this moment, and it can still be hit there.
        if (const float bump = WallCost(chain.end, next); bump > 0.0f) {
            danger += bump;
        } else {
            chain.end = next;
        }
        if (!HasFloor(chain.end, SecondsTo(moment))) danger += kDeath;
        danger += MeetThings(chain, moment);
    }
    // The last move's dangers count for about a fifth, 0.8 to the seventh power. The distance
    // below is not discounted.
    chain.cost += danger * std::pow(kTrust, static_cast<float>(move));
    // Off every route, staying alive is all that counts.
    const float farthest = std::min(_chart.DistanceAt(_body.position) + 20.0f, Chart::kUnreachable);
    // From a place 30 units away, an unreachable end costs 50 and not 10000, so it stays cheaper
    // than dying.
    chain.cost += chain.hasStruck ? -kStrikeReward : std::min(_chart.DistanceAt(chain.end), farthest);
    return chain;
}

float LookAhead::WallCost(Vec2 from, Vec2 to) const {
    if (glm::dot(_chart.At(to).passage, to - from) < 0.0f) return kBump;
    if (_chart.At(to).room > 2.0f * _body.radius) return 0.0f;
    const float room = _chart.RoomAt(to);
    // Moving to where there is more room is free, so a player who is already squeezed can get out.
    return room < _body.radius && room < _chart.RoomAt(from) ? kBump : 0.0f;
}

float LookAhead::MeetThings(Chain& chain, int moment) const {
    float danger = 0.0f;
    for (const auto& [thing, center] : _moments[moment]) {
        const float reach = thing->Reach() + _body.radius + _margin;
        if (SqrLength(chain.end - center) > reach * reach) continue;
        // Negative when the two overlap. A hazard at a gap of 0.05 costs 2850, and one 0.2 deep
        // costs 3600.
        const float gap = thing->DistanceAt(chain.end, SecondsTo(moment)) - _body.radius;
        if (thing->kind == Kind::Wall) {
            if (gap < 0.0f) danger += kBump;
        } else if (thing->kind == Kind::Enemy && _body.ramsEnemies) {
            if (gap < -kGraze) chain.hasStruck = true;
        } else if (gap < kGraze) {
            danger += kDeath * (1.0f - gap);  // Deeper is worse, so that there is a way out.
        } else if (gap < _margin) {
            danger += kCloseShave * (1.0f - gap / _margin);
        }
    }
    return danger;
}

// Considers hazards alone, not enemies, and asks for only half the margin that planning likes to
// keep.
bool LookAhead::IsDeadly(Vec2 point, float ahead) const {
    return std::ranges::any_of(_hazards, [&](const Thing* hazard) {
        return hazard->DistanceAt(point, ahead) < _body.radius + _margin / 2.0f && hazard->IsOnAt(ahead);
    });
}

// Cells marked as ferried do not count by themselves: over a cliff there is floor only while
// moving ground is expected to be there.
bool LookAhead::HasFloor(Vec2 point, float ahead) const {
    return _chart.At(point).hasFloor ||
           std::ranges::any_of(_ferries, [&](const Thing* ferry) { return ferry->DistanceAt(point, ahead) < kGraze; });
}

}  // namespace drive
