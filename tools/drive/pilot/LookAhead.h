#pragma once

#include "drive/pilot/Chart.h"

namespace drive {

// The player as the pilot plans for it.
struct Body {
    engine::Vec2 position{};
    engine::Vec2 heading{};  // zero at rest
    float speed = 0.0f;      // when it moves
    float worldPace = 1.0f;  // below 1 in a room that slows the world and not the ball
    float radius = 0.5f;
    bool canStand = false;  // a robot can; the ball waits by going to and fro
    bool shootsThroughWalls = false;
    bool ramsEnemies = true;  // otherwise it keeps clear of them
};

// Thinks about a second ahead: tries chains of short moves among the things as they are expected to move, and
// keeps those that get on along the chart and stay alive.
class LookAhead {
public:
    static constexpr float kMoveSeconds = 0.1f;

    // `margin` is the gap that it likes to keep from what hurts.
    LookAhead(const Survey& survey, const Chart& chart, const Body& body, float margin);

    // The first move of the best chain: a unit vector, or zero for standing.
    engine::Vec2 BestHeading() const;
    // Whether anything is expected to hurt a player who is there then.
    bool IsDeadly(engine::Vec2 point, float ahead) const;
    bool HasFloor(engine::Vec2 point, float ahead) const;

private:
    struct Chain {
        engine::Vec2 end{};
        engine::Vec2 first{};
        engine::Vec2 last{};
        float cost = 0.0f;
        bool hasStruck = false;
    };
    // A thing, and where it is at some moment.
    struct Forecast {
        const Thing* thing;
        engine::Vec2 center;
    };
    using Moment = std::vector<Forecast>;

    float SecondsTo(int moment) const;
    std::vector<engine::Vec2> Headings(const Chain& chain, int move) const;
    Chain Extend(Chain chain, engine::Vec2 heading, int move) const;
    float WallCost(engine::Vec2 from, engine::Vec2 to) const;
    float MeetThings(Chain& chain, int moment) const;

    const Chart& _chart;
    Body _body;
    float _margin;
    std::vector<const Thing*> _hazards;
    std::vector<const Thing*> _ferries;
    std::vector<Moment> _moments;
};

}  // namespace drive
