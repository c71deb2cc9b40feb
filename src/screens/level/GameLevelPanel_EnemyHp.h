#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/combat/DamageType.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace engine

class GameLevelPanel;

// The health bar over an enemy that has been hit: a row of pips, and a marker for each full row still to come. It
// fades when the hits stop, and goes with the enemy.
//
// Hits also land while another panel has put the HUD away, so nothing here needs the object to be active.
class GameLevelPanel_EnemyHp : public engine::Component {
public:
    static void Describe(engine::Fields<GameLevelPanel_EnemyHp>& fields);

    // A hit; `currentHp` is the enemy's health before it.
    void HpUpdate(engine::Ref<engine::Object> enemyTf, Vexa::Data::DamageType DType, int maxHp, int currentHp,
                  int dmgHp);
    void InitHpList();
    // Shows that health, without animation.
    void updateHpPoint(int maxHp, int currentHp);
    // Plays a loss.
    void HpUpdate(int oldHp, int currentHp);
    // Plays a loss within the row, both figures being lit pips. The next row fills up if the enemy lives without any.
    void updateHp(int oldHp, int currentHp, bool isLife);
    // Ends every animation where it was going.
    void ClearTweener();

private:
    using Images = std::vector<engine::Ref<engine::Image>>;

    void OnCreate() override;
    void OnLateFrame() override;

    void Follow();
    void CrossRows(int currentHp);
    void FlashInTurn(const Images& images, int oldCount, int newCount);
    void FlashPips(int oldCount, int newCount);
    void Animate(engine::Image& image, engine::Color color, float height, float seconds, float delay);
    void waitHideHp();
    void _destroy();

    engine::Ref<GameLevelPanel> rootPanel;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Color hpCor;
    engine::Color dmgCor;
    engine::Ref<engine::Image> hpImg;
    engine::Ref<engine::Object> group;
    engine::Ref<engine::Image> hpPoint;
    engine::Ref<engine::Object> hpPointGroup;
    int hpMaxNumber = 10;  // pips in a row

    Images hps;
    Images hpPoints;
    std::vector<engine::Tween> doTweeners;
    engine::Ref<engine::Object> targetTf;
    engine::Ref<engine::Camera> _camera;
    engine::JobHandle waitHidehpCr;
    int hpTimes = 0;  // markers
    int viewHp = 0;   // lit pips
    int _shownHp = 0;
};
