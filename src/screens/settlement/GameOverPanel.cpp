/*
 * Ends a finished attempt or asks for another. A restart is only a request: the battle answers
 * with a result and a callback, and the new attempt begins when this panel calls that callback.
 */
#include "screens/settlement/GameOverPanel.h"

#include "battle/BattleManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "screens/common/ScreenTools.h"

using namespace engine;
using Vexa::App;

void GameOverPanel::Describe(Fields<GameOverPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("levelText", &GameOverPanel::levelText)
        .Method("OnExitClick", &GameOverPanel::OnExitClick)
        .Method("OnRestartClick", &GameOverPanel::OnRestartClick);
}

void GameOverPanel::Initialize() {
    levelText->SetText("Test");
}

void GameOverPanel::OnPreEnter() {
    UIPanel::OnPreEnter();
    App::UI().HideInputPanel();
}

void GameOverPanel::OnExitClick() {
    SetInteractable(false);
    App::Battle().EndGame();
}

void GameOverPanel::OnRestartClick() {
    // Lack of strength shows a refusal and leaves the panel open to taps. Other results short of
    // success return without a message, and the callback is not run.
    const auto onAnswer = [this](BattleResult result, const Action<>& restart) {
        if (result == BattleResult::NoStrength) Refuse("NoBattery");
        if (result != BattleResult::Success) return;
        SetInteractable(false);  // A second tap would cost a second point of strength.
        restart();
    };
    App::Battle().RestartGame({this, onAnswer});
}
