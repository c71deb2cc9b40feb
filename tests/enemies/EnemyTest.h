#pragma once

#include <fmt/core.h>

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

    static std::string Mirror(engine::Vec2 at, float degrees) {
        return fmt::format("- {{use: Level/Mirror, at: [{}, {}], turn: {}, with: {{thickness: 0.1}}}}\n", at.x, at.y,
                           degrees);
    }
};

// Runs each of its tests at the game's slowest and fastest pace.
class EnemyAtAnyPace : public EnemyTest, public testing::WithParamInterface<int> {
protected:
    void Start(const std::string& objects) {
        StartLevel(objects, {.framesPerSecond = static_cast<double>(GetParam())});
    }
};
