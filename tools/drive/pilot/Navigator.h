#pragma once

#include <set>
#include <string>

#include "drive/pilot/LookAhead.h"

namespace drive {

// Decides where the pilot wants to go, and keeps the chart's routes leading there: to the level's route hints in
// their order, then to the nearest enemy, then to the goal. When that leads nowhere it tries the level's triggers.
class Navigator {
public:
    // `range` is how far off an enemy can be attacked: 0 for ramming it.
    void Update(const Survey& survey, const Body& body, float range);
    // The present way does not work: goes somewhere else for a while.
    void Wander();
    void Shun(engine::Vec2 point) { _chart.Shun(point); }
    void Restart() { _hintsPassed = 0; }

    const Chart& Map() const { return _chart; }
    // Changes when a hint has been passed, or a way has opened.
    int Leg() const { return _leg; }
    // For a failure's text.
    const std::string& Intent() const { return _intent; }

private:
    using Things = std::vector<const Thing*>;

    engine::Ref<engine::Object> NextHint(const Body& body);
    Things Quarry(const Survey& survey) const;
    void RouteTo(const std::vector<Shape>& places, float range, const Survey& survey, const Body& body);
    bool RouteThrough(const Thing& launcher, const Survey& survey, const Body& body);
    void RouteToCurios(const Survey& survey, const Body& body);

    Chart _chart;
    std::vector<Shape> _places;  // what the routes were made for
    float _range = 0.0f;
    int _hintsPassed = 0;
    int _leg = 0;
    bool _hasWay = true;
    std::set<engine::Ref<engine::Object>> _tried;
    double _wanderUntil = 0.0;
    bool _wasWandering = false;
    bool _isExploring = false;
    std::string _intent;
};

}  // namespace drive
