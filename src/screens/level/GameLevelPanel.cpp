/*
 * Keeps the level's HUD up to date and opens the pause. Life and damage events reach it through
 * the subscriptions made in OnStart; each damaged enemy gets its own bar, which then handles that
 * enemy's hits. The pause button and the Escape key share one path, guarded by CanPause.
 */
#include "screens/level/GameLevelPanel.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIManager.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/GameLevelPanel_EnemyHp.h"
#include "screens/level/LevelFacts.h"

using namespace engine;
using Vexa::App;

void GameLevelPanel::Describe(Fields<GameLevelPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("ememyHpPrefab", &GameLevelPanel::ememyHpPrefab)
        .Add("lifeText", &GameLevelPanel::lifeText)
        .Method("OnPauseBtnClick", &GameLevelPanel::OnPauseBtnClick);
}

void GameLevelPanel::OnEnable() {
    updatelife(0);
    App::UI().HideCommonPanel();
}

void GameLevelPanel::OnStart() {
    App::Event().Add(EventNames::Player::Life, this, &GameLevelPanel::updatelife);
    // In Ball mode the damage event is not subscribed to, so no bars are made.
    if (App::Battle().playerMode() != LevelPlayerMode::Ball) {
        App::Event().Add(EventNames::Game::EnemyDmg, this, &GameLevelPanel::HpUpdate);
    } else if (App::Battle().FirstPlayLevel() && !IsFirstBigLevel()) {
        App::UI().ShowPanel("EquipmentPanel");
    }
}

void GameLevelPanel::OnFrame() {
    if (Input::WasKeyPressed(Key::Escape)) OnPauseBtnClick();
}

// The argument is ignored and the count read afresh, which is why OnEnable can pass 0.
void GameLevelPanel::updatelife(int) {
    lifeText->SetText("x" + std::to_string(Lives()));
}

void GameLevelPanel::OnPauseBtnClick() {
    if (!CanPause()) return;
    // Raised before the panel is shown, and lowered when the pause panel calls
    // GamePausePanelCloseCallBack.
    isOpenPausePanel = true;
    App::UI().ShowPanel("GamePausePanel", PanelArgs(Action<>(this, &GameLevelPanel::GamePausePanelCloseCallBack)));
}

// A death or a victory goes on in real time, and would open its own panel over the pause.
bool GameLevelPanel::CanPause() const {
    return !isOpenPausePanel && App::Battle().IsLevelPlaying() && App::UI().GetTopPanel() == this;
}

void GameLevelPanel::HpUpdate(Ref<Object> enemyTf, Vexa::Data::DamageType DType, int maxHp, int currentHp, int dmgHp) {
    // Looking up an unknown enemy adds an empty entry, which the next lines fill. After SetHide
    // has erased an enemy, another hit would therefore make a new bar.
    Ref<GameLevelPanel_EnemyHp>& bar = _enemyHps[enemyTf];
    if (!bar) {
        bar = CopyWidget(*ememyHpPrefab, Owner());
        bar->Owner().SetAsFirstSibling();  // under the counters
    }
    bar->HpUpdate(enemyTf, DType, maxHp, currentHp, dmgHp);
}
