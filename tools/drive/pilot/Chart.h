#pragma once

#include <functional>
#include <vector>

#include "drive/pilot/Survey.h"

namespace drive {

// The pilot's map: a grid of what stands still in the level, and of how far each place is from where it wants to go.
class Chart {
public:
    static constexpr float kUnreachable = 10'000.0f;

    struct Cell {
        float room = 2.0f;       // from here to the nearest wall, as far as that matters
        float toll = 0.0f;       // added to each unit of the way, for bricks, traps and bad memories
        engine::Vec2 passage{};  // of a one-way wall
        bool hasFloor = true;
        bool isFerried = false;  // moving ground comes by
        float distance = kUnreachable;
    };

    // Brings the grid up to date for a player of that radius. Answers whether it has changed, and so needs new routes.
    bool Draw(const Survey& survey, float radius, bool hasCliff);
    // Makes the ways near a point dearer for the rest of the level.
    void Shun(engine::Vec2 point);

    void ClearRoutes();
    // Makes a destination of each free place within `reach` of the shape. `distanceOf` tells how far that still is from
    // the real goal. Answers whether that is a shorter way for any of them.
    bool AddDestination(const Shape& shape, float reach, const std::function<float(engine::Vec2)>& distanceOf);
    // Finds the ways to the destinations that have been added.
    void Spread();

    const Cell& At(engine::Vec2 point) const { return _cells[IndexOf(point)]; }
    // These two blend the cells around the point.
    float RoomAt(engine::Vec2 point) const;
    float DistanceAt(engine::Vec2 point) const;

private:
    void Frame(const std::vector<const Thing*>& things);
    void Paint(const Thing& thing);
    bool IsFree(const Cell& cell) const;
    int IndexOf(engine::Vec2 point) const;
    engine::Vec2 PointOf(int index) const;
    // Calls `visit(index, distance)` for the cells within `reach` of the shape.
    template <class Visitor>
    void VisitNear(const Shape& shape, float reach, const Visitor& visit) const;
    // Calls `visit(cell, weight, its point)` for the four cells around the point.
    template <class Visitor>
    void VisitAround(engine::Vec2 point, const Visitor& visit) const;

    std::vector<Cell> _cells{1};
    engine::Vec2 _origin{};
    engine::Vec2i _size{1, 1};
    float _radius = 0.5f;
    std::vector<engine::Vec2> _drawn;  // where the things stood that the grid shows
    std::vector<engine::Vec2> _shunned;
    std::vector<Shape> _ferryStops;
    std::vector<int> _destinations;
};

}  // namespace drive
