#pragma once

#include <deque>

#include "battle/robot/guns/PlayerGun.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "framework/combat/DamageType.h"

class CyclePoint;

// Blades that circle the robot and cut whatever they touch, target or no target. A blade is used up by its hit, and
// they come back one at a time. The orbit has one width and speed for walking and another for standing.
class PlayerRycleGun : public PlayerGun {
public:
    static void Describe(engine::Fields<PlayerRycleGun>& fields);

private:
    struct Point {
        engine::Ref<CyclePoint> target;
        bool canAttack = false;  // it is out
        float angle = 0.0f;      // its place on the orbit
    };

    void OnCreate() override;
    void OnEnableGun() override { Reset(); }
    void OnDisableGun() override { Reset(); }
    void UpdateGun() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void Reset();
    void Orbit(float seconds);
    void Cut(Point& point);
    void PutAway(Point& point);
    void Recover();

    engine::Template _pointTemplate;
    float _recoverSpace = 2.0f;  // seconds for one blade to come back
    float _pointSize = 3.0f;     // the number of blades
    Vexa::Data::DamageType _damageType = Vexa::Data::DamageType::None;
    int _damageValue = 1;
    float _attackRadius = 0.2f;  // a blade's
    engine::Ref<engine::Object> _root;
    bool _noDestroy = false;  // the blades stay out, and cut every frame
    bool _attackWall = false;
    bool _attackBrickWall = false;
    float _moveRadius = 4.0f;
    float _moveRotate = 30.0f;  // degrees a second
    float _stopRadius = 4.0f;
    float _stopRotate = 30.0f;
    // How much the two can change in a second.
    float _radiusChangeSpeed = 1.0f;
    float _rotateChangeSpeed = 10.0f;

    std::vector<Point> _points;         // fixed once made
    std::deque<Point*> _disablePoints;  // in the order they will come back
    float _timer = 0.0f;
    engine::LayerMask _attackLayer;
    float _currentRadius = 0.0f;
    float _currentRotate = 0.0f;
};
