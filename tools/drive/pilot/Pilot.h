#pragma once

#include "drive/pilot/Navigator.h"
#include "drive/pilot/Shot.h"
#include "drive/pilot/Stick.h"

class BallHolder;

namespace drive {

// Plays one level with the stick, as the ball or as a robot. It reads the world freely and touches
// nothing but the screen.
class Pilot {
public:
    explicit Pilot(Driver& driver) : _driver(driver), _stick(driver) {}

    // Looks, decides, and plays on for a moment.
    void Fly();
    // It has died here, and will play differently.
    void LearnFromDeath();
    // The level begins again.
    void Restart() { _navigator.Restart(); }
    // Game seconds since it last hurt an enemy or got nearer to anything.
    float SecondsStuck() const;

    // For a failure's text.
    std::string Situation() const;
    std::string NearestHazard() const;

private:
    void Observe();
    void NoteProgress();
    float AttackRange() const;
    float Margin() const;

    void Walk();
    void Roll();
    engine::Vec2 ChooseHeading() const;
    bool IsAtTimeWall() const;
    bool KeepsFlying() const;
    void Fire(const BallHolder& holder);
    void AwaitAim(const Landing& best);
    Landing LandingFrom(const BallHolder& holder, std::optional<engine::Vec2> direction) const;
    void Coast(float seconds);

    Driver& _driver;
    Stick _stick;
    Survey _survey;
    Navigator _navigator;
    Body _body;

    int _setbacks = 0;  // deaths and dead ends; each changes its style
    int _enemyHealth = -1;
    int _leg = 0;
    float _nearest = 0.0f;  // on the chart, since either of those last changed
    double _progressAt = 0.0;
    double _styleChangedAt = 0.0;
};

}  // namespace drive
