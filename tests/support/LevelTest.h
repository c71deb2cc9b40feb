#pragma once

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/player/PlayerSystem.h"
#include "support/GameTest.h"

// Plays a level that the test writes, in a real battle, seen from straight above so that the stick points where it
// is pushed.
class LevelTest : public GameTest {
protected:
    struct Options {
        std::string rules = "{_passMode: Arrive}";  // the GameSceneController's fields; these need no enemy
        int chapter = 2;                            // three lives and paid revives; 1004 has the rebound rule
        int ball = 1;
        engine::Vec2 start{};
        double framesPerSecond = 60.0;
    };

    // `objects` is the rest of the scene, a YAML list. Every level of the chapter's first big level becomes this one.
    // Returns once it is being played and the stick can be reached.
    void StartLevel(const std::string& objects, const Options& options);
    void StartLevel(const std::string& objects) { StartLevel(objects, Options()); }

    // A closed room of bare walls around the origin, as an entry of `objects`.
    static std::string Room(float width = 20.0f, float height = 20.0f);

    // Puts a finger on the stick, or moves it; 1 is the stick's full reach.
    void Aim(engine::Vec2 stick);
    void LetGo();
    void Steer(engine::Vec2 stick) {
        Aim(stick);
        LetGo();
    }

    static PlayerSystem& Player() { return *Vexa::App::Battle().playerSystem(); }
    static Vexa::Player::RoleController& Ball() { return *Player().role(); }
    static engine::Vec2 PlayerPosition() { return Player().current()->gameObject().Position2D(); }
    static bool IsPlayerDead() { return Player().Info().HP() <= 0; }

private:
    bool _isFingerDown = false;
};
