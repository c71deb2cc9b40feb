#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class EnemyController;

// One tier of a stack.
struct CookiesInfo {
    static void Describe(engine::Fields<CookiesInfo>& fields);

    std::string EnemyName;  // a template in Enemy/ with an EnemyWeaponControl
    float Height = 0.0f;
    // How the others sink when it has died: in how many seconds, and the share of the way over the share of the time.
    float Time_ = 0.0f;
    engine::Curve AnimCurve;
};

// A tower of enemies. Only the lowest can shoot and be hit; when it dies the others sink and the next takes over.
// The tower's own object goes with the last of them.
class SandwichCookies : public engine::Component {
public:
    static void Describe(engine::Fields<SandwichCookies>& fields);

    engine::Event<> onTierLost;  // but for the last

private:
    struct Cook {
        engine::Ref<engine::Object> object;
        CookiesInfo info;
    };

    void OnCreate() override;
    void OnEnemyDeath(EnemyController& ec);
    engine::Routine AnimIenumer(engine::Curve ac, float time, float height);

    std::vector<CookiesInfo> infos;  // lowest first

    std::vector<Cook> Cooks;  // those still alive
};
