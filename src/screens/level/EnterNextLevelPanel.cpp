/*
 * Plays the card shown between levels as one coroutine. Initialize keeps the status and the
 * callbacks, fills a row with one point per level of the big level, and starts Play. Play places
 * the arrow, runs the animation that fits the status, then darkens the card, calls back and may
 * offer an interstitial. The waits are in real seconds, and the points are looked up by level id
 * in levelsPrefab.
 */
#include "screens/level/EnterNextLevelPanel.h"

#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resource/ResourceManager.h"
#include "screens/common/CounterEffects.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/EnterNextLevelPanel_LevelPoint.h"
#include "screens/level/LevelFacts.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr Vec3 kArrowOffset{0.0f, -19.0f, 0.0f};

// In real seconds.
constexpr float kOpening = 0.7f;
constexpr float kAroundStep = 0.5f;
constexpr float kStep = 0.3f;
constexpr float kAfterGainedLife = 0.3f;
constexpr float kAfterLostLife = 0.8f;
constexpr float kDarken = 0.5f;

void OfferInterstitial() {
    if (!IsInterstitialDue()) return;
    const auto report = [](bool isShown) { Log::Error("播放插屏是否成功：{}", isShown ? "True" : "False"); };
    App::Ads().ShowVI("EnterNextLevelPanel", report, [] {});
}

}  // namespace

void EnterNextLevelPanel::Describe(Fields<EnterNextLevelPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("_levelPointPrefab", &EnterNextLevelPanel::_levelPointPrefab)
        .Add("_group", &EnterNextLevelPanel::_group)
        .Add("_bg", &EnterNextLevelPanel::_bg)
        .Add("bigLevelText", &EnterNextLevelPanel::bigLevelText)
        .Add("_array", &EnterNextLevelPanel::_array)
        .Add("_lifeText", &EnterNextLevelPanel::_lifeText);
}

void EnterNextLevelPanel::Initialize(OpenGameVictoryPanelStatus status, Action<> showcallback, Action<> hidecallback) {
    _panelStatus = status;
    _showCallBack = std::move(showcallback);
    _hideCallBack = std::move(hidecallback);
    Owner().SetActive(true);
    InitPanel();
}

void EnterNextLevelPanel::InitPanel() {
    const Vexa::BattleManager& battle = App::Battle();
    bigLevelText->SetText(fmt::format("{:02}", battle.BigLevelId()));
    for (const auto& level : App::Data().LoadChapterLevels(battle.ChapterId(), battle.BigLevelId())) {
        const auto point = CopyWidget(*_levelPointPrefab, *_group);
        point->Init(battle.ChapterId(), level.LevelID);
        levelsPrefab[level.LevelID] = point;
    }
    // The current level must be among those just loaded, since `at` throws for an id that has no
    // point.
    levelsPrefab.at(battle.LevelId())->OnSelect(false);
    StartRoutine(Play());
}

// The order is fixed: status animation, hide callback, darkening, show callback, and last the
// interstitial, by which time the card is dark.
Routine EnterNextLevelPanel::Play() {
    co_await NextFrame();  // for the points to be laid out
    _array->SetLocalPosition(levelsPrefab.at(App::Battle().LevelId())->Owner().LocalPosition() + kArrowOffset);
    _lifeText->SetText(std::to_string(Lives()));

    switch (_panelStatus) {
        case OpenGameVictoryPanelStatus::Victory: co_await StepToNextLevel(); break;
        case OpenGameVictoryPanelStatus::ReLife: co_await CountLivesUp(); break;
        case OpenGameVictoryPanelStatus::Fail: co_await ShowLostLife(); break;
        case OpenGameVictoryPanelStatus::EnterLevel: break;
    }
    // Counted for every status, EnterLevel included, and before OfferInterstitial asks whether one
    // is due.
    App::Data().SetShowAdsNumber(App::Data().ShowAdsNumber() + 1);

    _hideCallBack();
    tween::Tint(*_bg, kBlack, kDarken);
    // The tint runs on its own, so this wait of the same length is what holds the show callback
    // back until the card is black.
    co_await RealSeconds(kDarken);
    _showCallBack();
    OfferInterstitial();
}

Routine EnterNextLevelPanel::StepToNextLevel() {
    co_await RealSeconds(kOpening + kAroundStep);
    const int level = App::Battle().LevelId();
    // Needs a further level in the same row. For the last level of a big level `at` would throw,
    // so Victory fits only when level + 1 exists.
    const auto next = levelsPrefab.at(level + 1);
    levelsPrefab.at(level)->OnUnSelect();
    tween::LocalMove(*_array, tween::Axis::X, next->Owner().LocalPosition().x, kStep);
    next->OnSelect(true);
    App::Resource().CreateWithAudio("CheckPoint");
    // Half a second covers both the arrow's move of 0.3 seconds and the new point's swelling and
    // settling, 0.35 together.
    co_await RealSeconds(kAroundStep);
}

Routine EnterNextLevelPanel::CountLivesUp() {
    _lifeText->SetText(std::to_string(Lives() - 1));
    co_await RealSeconds(kOpening);
    // The old figure pulses first and then the new one. With 3 lives now, the text starts at 2,
    // pulses at 2, and pulses again at 3 after 0.3 seconds.
    for (int lives = Lives() - 1; lives <= Lives(); ++lives) {
        PulseFigure(*_lifeText, lives);
        co_await RealSeconds(kAfterGainedLife);
    }
}

// The battle has taken the life already.
Routine EnterNextLevelPanel::ShowLostLife() {
    // Lives() is already the lower figure, so one is added to show the state before the death:
    // with 2 left, the text reads 3 and then pulses to 2.
    _lifeText->SetText(std::to_string(Lives() + 1));
    co_await RealSeconds(kOpening);
    PulseFigure(*_lifeText, Lives());
    App::Resource().CreateWithAudio("Injured");
    co_await RealSeconds(kAfterLostLife);
}
