#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// The gold counter of a level: what the player owns plus what the big level has picked up so far, which its settlement
// pays. So it goes down only for a spend or a lost attempt, and not as the next level opens. Dropped coins fly to its
// icon, and it flashes for each.
class UI_Gold : public engine::Component {
public:
    static void Describe(engine::Fields<UI_Gold>& fields);

    void OnGotMoney(int money);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowGold();
    engine::Routine PlaceCoinTarget();
    engine::Routine Flash();

    engine::Ref<engine::Object> goldTransform;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::CanvasGroup> LightGo;
    // The flash over its life, from 0 to 1.
    engine::Curve animX;
    engine::Curve animY;
    engine::Curve animAlpha;
    float animTime = 0.3f;  // real seconds

    std::vector<engine::Ref<engine::CanvasGroup>> goList;
};
