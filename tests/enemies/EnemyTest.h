#pragma once

#include <string>
#include <tuple>

#include <fmt/core.h>

#include "framework/time/TimeManager.h"
#include "support/LevelTest.h"

// A level with the player at rest at the origin.
class EnemyTest : public LevelTest {
protected:
    static engine::Object& Find(std::string_view path) { return *engine::Scene::Find(path); }

    template <class T>
    static T& The() {
        return *engine::Scene::FindComponent<T>();
    }

    // Game seconds until the condition holds.
    double TimeUntil(const std::function<bool()>& condition) {
        const double start = engine::Time::Now();
        EXPECT_TRUE(RunUntil(condition));
        return engine::Time::Now() - start;
    }

    // Puts the ball there and lets the enemies' target catch up.
    void MovePlayer(engine::Vec2 position) {
        Ball().Owner().SetPosition2D(position);
        RunFrames();
    }

    // No enemy kills within two seconds of game time, however long the player takes over them.
    void ExpectToOutliveBulletTime() {
        const double start = engine::Time::Now();
        Vexa::App::Time().StartBulletTime(0.1f);
        RunFor(12.0);
        EXPECT_LT(engine::Time::Now() - start, 2.0);
        EXPECT_FALSE(IsPlayerDead());
        Vexa::App::Time().OverBulletTime();
    }

    static std::string Mirror(engine::Vec2 at, float degrees) {
        return fmt::format("- {{use: Level/Mirror, at: [{}, {}], turn: {}, with: {{thickness: 0.1}}}}\n", at.x, at.y,
                           degrees);
    }
};

// An enemy's template, with whatever its line in the level adds, and the frames a second to play it at.
using KindAtPace = std::tuple<const char*, int>;

// Names a case after the template and the pace, such as "Spinner120".
inline std::string KindAndPace(const testing::TestParamInfo<KindAtPace>& info) {
    const std::string kind = std::get<0>(info.param);
    return kind.substr(0, kind.find(',')) + std::to_string(std::get<1>(info.param));
}

// Runs each of its tests at the game's slowest and fastest pace.
class EnemyAtAnyPace : public EnemyTest, public testing::WithParamInterface<int> {
protected:
    void Start(const std::string& objects) {
        StartLevel(objects, {.framesPerSecond = static_cast<double>(GetParam())});
    }
};
