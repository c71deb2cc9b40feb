/*
 * Turns a survey of the level into a grid of cells and works out what the way from each cell to
 * the nearest destination costs. Draw rebuilds the cells when the scenery has changed, which also
 * wipes the distances. New routes then take ClearRoutes, AddDestination for each goal, and Spread,
 * in that order. Shunned points and the stops of moving ground are kept outside the cells, so they
 * survive a redraw.
 */
#include "drive/pilot/Chart.h"

#include <algorithm>
#include <queue>
#include <utility>

using namespace engine;

namespace drive {
namespace {

constexpr float kCellSize = 0.33f;
constexpr float kBorder = 4.0f;
constexpr float kFarthest = 150.0f;  // from the origin; no level is larger
constexpr float kSqueeze = 0.1f;     // a cell counts as free though its very centre is this much too near a wall
constexpr float kFooting = 0.1f;     // how far past a floor's edge the player dares to go

constexpr float kNewHazardSeconds = 0.15f;  // until then, a bullet cannot be told from a spike

// Tolls are shares added to a way's length: 0.5 makes one unit cost 1.5, and 40 makes it cost 41,
// so a route crosses a hazard only if the detour is enormous.
constexpr float kNearWallToll = 0.5f;
constexpr float kObstacleToll = 2.0f;  // bricks, and launchers that are only in the way
constexpr float kHazardToll = 40.0f;
constexpr float kShunToll = 2.0f;
constexpr float kShunRadius = 1.5f;

// Only what stands still belongs on the grid. Enemies, goals and curios are left out even at rest.
bool IsScenery(const Thing& thing) {
    if (thing.kind == Kind::Hazard) return thing.IsSettled() && thing.Age() > kNewHazardSeconds;
    return thing.kind != Kind::Enemy && thing.kind != Kind::Goal && thing.kind != Kind::Curio && thing.IsSettled();
}

}  // namespace

// Scans the rectangle of cells around the shape, then keeps those truly within reach. IndexOf
// clamps both corners, so the loops stay on the grid even for a shape that lies outside it.
template <class Visitor>
void Chart::VisitNear(const Shape& shape, float reach, const Visitor& visit) const {
    const int low = IndexOf(shape.Low() - reach);
    const int high = IndexOf(shape.High() + reach);
    for (int row = low / _size.x; row <= high / _size.x; ++row) {
        for (int index = row * _size.x + low % _size.x; index <= row * _size.x + high % _size.x; ++index) {
            if (const float distance = shape.DistanceTo(PointOf(index)); distance <= reach) visit(index, distance);
        }
    }
}

// IndexOf rounds to the nearest cell, so half a cell is taken off first to get the lower corner. A
// point 2.3 cells along an axis gets corner 2 and share 0.3, hence weights 0.7 and 0.3; the four
// products add up to 1.
template <class Visitor>
void Chart::VisitAround(Vec2 point, const Visitor& visit) const {
    const Vec2 corner = PointOf(IndexOf(point - kCellSize / 2.0f));
    const Vec2 share = glm::clamp((point - corner) / kCellSize, 0.0f, 1.0f);
    for (const Vec2 step : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 weight = 1.0f - glm::abs(step - share);
        visit(At(corner + step * kCellSize), weight.x * weight.y, corner + step * kCellSize);
    }
}

bool Chart::Draw(const Survey& survey, float radius, bool hasCliff) {
    std::vector<const Thing*> scenery;
    std::vector<Vec2> places;
    for (const Thing* thing : survey.All()) {
        if (IsScenery(*thing)) {
            scenery.push_back(thing);
            places.push_back(glm::round(thing->Center() / kCellSize));
        } else if (thing->kind == Kind::Ground) {
            // Moving ground leaves a stop wherever it is seen at least one unit away from the
            // known ones, so the list grows with its path and not with time.
            const auto isHere = [&](const Shape& stop) { return Distance(stop.Low(), thing->shape.Low()) < 1.0f; };
            if (std::ranges::none_of(_ferryStops, isHere)) _ferryStops.push_back(thing->shape);
        }
    }
    // The last entry holds two counts instead of a place, so that a new shunned point or ferry
    // stop makes the comparison fail and forces a redraw.
    places.emplace_back(_shunned.size(), _ferryStops.size());
    if (places == _drawn && radius == _radius) return false;
    _drawn = std::move(places);
    _radius = radius;

    Frame(survey.All());
    _cells.assign(static_cast<std::size_t>(_size.x) * _size.y, Cell{.hasFloor = !hasCliff});
    for (const Thing* thing : scenery) Paint(*thing);
    for (const Shape& stop : _ferryStops)
        VisitNear(stop, radius, [this](int index, float) { _cells[index].isFerried = true; });
    // Has to follow Paint, which takes the larger toll and would swallow this one: a hazard's 40
    // becomes 42 here, but would stay 40 the other way round. Points shunned repeatedly add up.
    for (const Vec2 point : _shunned)
        VisitNear({{point}}, kShunRadius, [this](int index, float) { _cells[index].toll += kShunToll; });
    return true;
}

// Hazards are skipped, so a bullet flying off does not stretch the grid. With nothing else in the
// level it runs from -8 to 8, which makes 49 cells a side.
void Chart::Frame(const std::vector<const Thing*>& things) {
    Vec2 low(-kBorder);
    Vec2 high(kBorder);
    for (const Thing* thing : things) {
        if (thing->kind == Kind::Hazard) continue;
        low = glm::min(low, thing->shape.Low());
        high = glm::max(high, thing->shape.High());
    }
    _origin = glm::max(low - kBorder, -kFarthest);
    _size = Vec2i((glm::min(high + kBorder, kFarthest) - _origin) / kCellSize) + 1;
}

void Chart::Paint(const Thing& thing) {
    // Walls are measured as far as the room a new cell starts with, since beyond that the minimum
    // would change nothing.
    const float reach = thing.kind == Kind::Wall ? Cell().room : thing.kind == Kind::Ground ? kFooting : _radius + 0.2f;
    VisitNear(thing.shape, reach, [&](int index, float distance) {
        Cell& cell = _cells[index];
        if (thing.kind == Kind::Ground) {
            cell.hasFloor = true;
        } else if (thing.kind != Kind::Wall) {
            cell.toll = std::max(cell.toll, thing.kind == Kind::Hazard ? kHazardToll : kObstacleToll);
        } else if (thing.passage == Vec2(0.0f)) {
            // Only solid walls take away room. A one-way wall leaves it and records its direction,
            // so that Spread can still lead through.
            cell.room = std::min(cell.room, distance);
        } else if (distance < _radius) {
            cell.passage = thing.passage;
        }
    });
}

// Takes effect at the next Draw.
void Chart::Shun(Vec2 point) {
    _shunned.push_back(point);
}

void Chart::ClearRoutes() {
    for (Cell& cell : _cells) cell.distance = kUnreachable;
    _destinations.clear();
}

bool Chart::AddDestination(const Shape& shape, float reach, const std::function<float(Vec2)>& distanceOf) {
    const std::size_t before = _destinations.size();
    VisitNear(shape, reach, [&](int index, float) {
        Cell& cell = _cells[index];
        if (cell.room < _radius - kSqueeze) return;
        const float distance = distanceOf(PointOf(index));
        // Where several destinations overlap, a cell keeps the shortest distance.
        if (distance >= cell.distance) return;
        cell.distance = distance;
        _destinations.push_back(index);
    });
    return _destinations.size() > before;
}

// Dijkstra's search, run backwards from the destinations. `from` is the cell a player would leave
// by `step` to get to the current one, so passages are compared with the direction of travel, and
// it is the toll of the cell being left that counts. A straight step costs 0.33 in the open and
// 0.495 beside a wall.
void Chart::Spread() {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (const int index : std::exchange(_destinations, {})) open.emplace(_cells[index].distance, index);

    constexpr Vec2i kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    while (!open.empty()) {
        const auto [distance, index] = open.top();
        open.pop();
        // A cheaper way to this cell was found after the entry was queued, and has its own entry.
        if (distance > _cells[index].distance) continue;
        for (const Vec2i step : kSteps) {
            const Vec2i from = Vec2i(index % _size.x, index / _size.x) - step;
            if (from.x < 0 || from.y < 0 || from.x >= _size.x || from.y >= _size.y) continue;
            Cell& cell = _cells[from.y * _size.x + from.x];
            if (!IsFree(cell)) continue;
            if (cell.passage != Vec2(0.0f) && glm::dot(cell.passage, Normalized(Vec2(step))) < 0.5f) continue;
            const float toll = cell.toll + (cell.room < _radius + kCellSize ? kNearWallToll : 0.0f);
            const float total = distance + Length(Vec2(step)) * kCellSize * (1.0f + toll);
            if (total >= cell.distance) continue;
            cell.distance = total;
            open.emplace(total, from.y * _size.x + from.x);
        }
    }
}

float Chart::RoomAt(Vec2 point) const {
    float room = 0.0f;
    VisitAround(point, [&](const Cell& cell, float weight, Vec2) { room += cell.room * weight; });
    return room;
}

// Takes the best of the four cells and not their mean, which a single unreachable neighbour would
// spoil. A cell at distance zero adds no way to its centre, so the goal reads as zero from all
// around it.
float Chart::DistanceAt(Vec2 point) const {
    float distance = kUnreachable;
    VisitAround(point, [&](const Cell& cell, float, Vec2 center) {
        distance = std::min(distance, cell.distance + (cell.distance > 0.0f ? Distance(point, center) : 0.0f));
    });
    return distance;
}

bool Chart::IsFree(const Cell& cell) const {
    return cell.room >= _radius - kSqueeze && (cell.hasFloor || cell.isFerried);
}

// Points outside the grid get the nearest cell on its border.
int Chart::IndexOf(Vec2 point) const {
    const Vec2i cell = glm::clamp(Vec2i((point - _origin) / kCellSize + 0.5f), Vec2i(0), _size - 1);
    return cell.y * _size.x + cell.x;
}

Vec2 Chart::PointOf(int index) const {
    return _origin + Vec2(index % _size.x, index / _size.x) * kCellSize;
}

}  // namespace drive
