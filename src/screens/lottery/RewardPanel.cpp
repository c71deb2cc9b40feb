/*
 * Runs the chest draw as a cycle of phases. A tap on the open button checks that a prize is left,
 * takes the price and moves to Opening; a timer then moves to Result, and the OK button leads back
 * to Idle if the chest was reached from the menu. Enter is the one place that changes the phase,
 * and the buttons that show follow from it.
 */
#include "screens/lottery/RewardPanel.h"

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"
#include "level/effects/GlitchEffect.h"
#include "screens/lottery/OpenReward.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kOpeningSeconds = 7.5f;  // of game time: as long as the chest's animation

}  // namespace

void RewardPanel::Describe(Fields<RewardPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("OpenBtnText", &RewardPanel::OpenBtnText)
        .Add("OpenBtnIcon", &RewardPanel::OpenBtnIcon)
        .Add("OpenBtn", &RewardPanel::OpenBtn)
        .Add("NextLevelBtn", &RewardPanel::NextLevelBtn)
        .Add("OKBtn", &RewardPanel::OKBtn)
        .Add("BackBtn", &RewardPanel::BackBtn)
        .Add("needResource", &RewardPanel::needResource)
        .Method("OnOpenBtnClick", &RewardPanel::OnOpenBtnClick)
        .Method("OnOkBtn", &RewardPanel::OnOkBtn)
        .Method("OnBackBtn", &RewardPanel::OnBackBtn)
        .Method("OnNextLevelBtn", &RewardPanel::OnNextLevelBtn);
}

void RewardPanel::Initialize(bool isMainScene) {
    IsMainScene = isMainScene;
    OpenBtnIcon->SetActive(isMainScene);
    if (!isMainScene) OpenBtnText->Owner().SetLocalPosition(Vec3(0.0f));
    needResource->SetText("x " + std::to_string(GlobalData::LotteryPrice()));
    Enter(Phase::Idle);
}

// OnEnable calls this again with the phase the panel is already in, so it must stay repeatable:
// each button is set anew from the phase and IsMainScene.
void RewardPanel::Enter(Phase phase) {
    _phase = phase;
    const bool isResult = phase == Phase::Result;
    const bool leadsOn = isResult && !IsMainScene && App::Battle().HasNextLevel();
    OpenBtn->Owner().SetActive(phase == Phase::Idle);
    OKBtn->Owner().SetActive(isResult && IsMainScene);
    NextLevelBtn->Owner().SetActive(leadsOn);
    // From the menu, the way back is closed only while the chest opens. After a level it appears
    // only with the result, and only if no next level takes its place.
    BackBtn->Owner().SetActive(IsMainScene ? phase != Phase::Opening : isResult && !leadsOn);
    _resourceBar.SetHeld(phase != Phase::Opening);
}

void RewardPanel::OnOpenBtnClick() {
    if (_phase != Phase::Idle) return;
    // The order matters: the stock is checked before gold is taken, so a player with no prize left
    // pays nothing, and Draw runs only once AppendGold has accepted the negative amount.
    if (!App::Data().HasLotteryPrize()) {
        Refuse("NoPrizeLeft");
    } else if (!App::Archive().AppendGold(-GlobalData::LotteryPrice())) {
        Refuse("NoMoney");
    } else if (Draw()) {
        // Only a draw that succeeded sets the timer. After a failed one the panel is back in Idle,
        // and a late call would show a result that does not exist.
        CallAfter(kOpeningSeconds, {this, [this] { Enter(Phase::Result); }});
    }
}

// A prize that cannot be granted gives the player the price back.
bool RewardPanel::Draw() {
    Enter(Phase::Opening);
    try {
        OpenReward::Inst()->OpenRewards(IsMainScene);
        return true;
    } catch (const std::exception& failure) {
        // By now the price has been taken and the phase is Opening, so both are undone before the
        // player is told.
        Log::Warning("A draw failed: {}", failure.what());
        App::Archive().AppendGold(GlobalData::LotteryPrice());
        Enter(Phase::Idle);
        Refuse("UnknowError");
        return false;
    }
}

void RewardPanel::OnOkBtn() {
    if (!IsMainScene) return;
    GlitchEffect::Inst()->Glitch();
    OpenReward::Inst()->ReRewards();
    Enter(Phase::Idle);
}

void RewardPanel::OnBackBtn() {
    App::UI().HideTopPanel(true);
    if (IsMainScene) {
        App::Scene().LoadMain({}, {}, {}, SceneManager::kLoadPanel);
    } else {
        App::Battle().EndGame();
    }
}

// The level that the chest interrupted lies under this panel.
void RewardPanel::OnNextLevelBtn() {
    if (App::Battle().HasNextLevel()) App::UI().HideTopPanel(true);
}

void RewardPanelBtn::Describe(Fields<RewardPanelBtn>& fields) {
    fields.Add("_rewardPanel", &RewardPanelBtn::_rewardPanel);
}
