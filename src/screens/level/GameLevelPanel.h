#pragma once

#include <map>

#include "framework/combat/DamageType.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Text;
}

class GameLevelPanel_EnemyHp;

// What stays on screen while a level plays: the lives, the way to the pause and, for a robot, the health of the
// enemies it has hit. At the start of a big level it also offers a change of ball.
class GameLevelPanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<GameLevelPanel>& fields);

    // `currentHp` is the enemy's health before the hit.
    void HpUpdate(engine::Ref<engine::Object> enemyTf, Vexa::Data::DamageType DType, int maxHp, int currentHp,
                  int dmgHp);
    // Forgets an enemy's bar.
    void SetHide(engine::Ref<engine::Object> tf) { _enemyHps.erase(tf); }
    void updatelife(int change);
    void OnPauseBtnClick();
    void GamePausePanelCloseCallBack() { isOpenPausePanel = false; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    bool CanPause() const;

    engine::Ref<GameLevelPanel_EnemyHp> ememyHpPrefab;
    engine::Ref<engine::Text> lifeText;

    std::map<engine::Ref<engine::Object>, engine::Ref<GameLevelPanel_EnemyHp>> _enemyHps;
    bool isOpenPausePanel = false;
};
