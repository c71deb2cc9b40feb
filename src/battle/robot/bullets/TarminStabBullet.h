#pragma once

#include "battle/robot/bullets/PlayerBullet.h"
#include "engine/core/Curve.h"
#include "engine/scene/Template.h"
#include "framework/combat/DamageType.h"

// A row of spikes that burst from the floor one after another along the shot, under walls too. A row hurts each
// enemy once, however many of its spikes reach it.
class TarminStabBullet : public PlayerBullet {
public:
    static void Describe(engine::Fields<TarminStabBullet>& fields);

    void Init(engine::Vec3 pos, engine::Vec2 direction) override;
    void Init(engine::Vec3 pos, engine::Vec2 direction, engine::Vec2 stabAttackRange, float stabSpace,
              float stabTimeSpace, float stabTime, float stabCnt, const engine::Curve& stabCurve, int damageValue);

    // No blast clears what is in the floor.
    bool InSphere(engine::Vec3, float) const override { return false; }

private:
    struct Stab {
        void Enable() { Switch(true); }
        void Disable() { Switch(false); }
        void Switch(bool isUp);

        engine::Ref<engine::Object> attack;
        float timer = 0.0f;  // since it appeared
        bool enable = false;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void MakeStabs();
    void ResetStabs();
    void RaiseNextStab();
    void UpdateStab(Stab& stab);
    void Strike(engine::Vec2 position);

    engine::Template _stabTemplate;
    engine::Vec2 _stabSize{2.0f, 0.5f};         // of a spike's hit box
    engine::Vec2 _stabAttackRange{0.4f, 0.6f};  // the part of a spike's time in which it hurts
    float _stabSpace = 0.4f;                    // from one spike to the next, in units
    float _stabTimeSpace = 0.4f;                // and in seconds
    float _stabTime = 1.0f;                     // seconds that a spike lasts
    float _stabCnt = 4.0f;
    engine::Curve _stabCurve;  // 0 is sunk and 1 is up, over a spike's time from 0 to 1
    int _damageValue = 1;
    Vexa::Data::DamageType _damageType = Vexa::Data::DamageType::Lucker;
    float _stabHeight = 0.4f;  // the z of a sunken spike

    std::vector<Stab> _stabs;
    int _enableIndex = -1;  // of the last spike that appeared
    float _timer = 0.0f;    // since then
    bool _inited = false;
    engine::Vec2 _direction{0.0f, 1.0f};
    float _angle = 0.0f;  // of the hit boxes: the same for a shot to the left as for one to the right
    float _lifeTime = 0.0f;
    float _lifeTimer = 0.0f;
    std::vector<engine::Ref<engine::Object>> _attackedObjs;
};
