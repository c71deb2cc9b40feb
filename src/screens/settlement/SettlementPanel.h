#pragma once

#include <map>

#include "battle/flow/LevelResult.h"
#include "engine/core/Curve.h"
#include "engine/scene/Template.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Rect;
class Text;
}  // namespace engine

class EnterNextLevelPanel_LevelPoint;
class LevelReward;
class SettlementPanel_ResourcePanel;
class UIText;

// The result of a big level. It shows how the attempt went; on a first clear it opens the bonus chest, and may offer
// to double the bonus for a video; then it leads home, to the same big level again, or on to the next.
// The battle has paid the gold before it opens. Only the double is paid here.
class SettlementPanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<Vexa::Data::LevelResult> {
public:
    static void Describe(engine::Fields<SettlementPanel>& fields);

    void Initialize(Vexa::Data::LevelResult lr) override;

    void OnMainBtnClick();
    void OnReStartBtnClick();
    void OnNextLevelBtnClick();

    // Claims the bonus.
    void OnOpenLevelRewardBtnClick();
    void OnAdOpenLevelRewardBtnClick();
    void OnCloseBtnClick();
    // How the video ended.
    void GetReward(bool isok);
    // Makes the bonus `value` times as large, and plays the chest.
    void GetReward(int value);

    // Whether the player can afford a chapter that is still locked.
    static bool CheckShowRedPoint();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsFirstClear() const { return _lr.BigLevelStatistics->FirstAllLevelSuccess(); }
    void Run(engine::Routine sequence);
    engine::Routine Uncovered();

    engine::Routine Open();
    engine::Routine ShowTitle();
    engine::Routine ShowLevelPoints();
    void ShowOutcome();

    engine::Routine BringChest();
    engine::Routine OpenChest();
    void RewardFxAnimCallBack(int number);
    void RewardOver();
    engine::Routine AfterChest();
    void WaitBackAnim();
    void ShowScorePanel();
    void ShowRewardGroup();
    void HideRewardGroup();

    void ShowBtns();
    void InitBtn();
    void PlayOn(const std::string& source, bool isNext);

    engine::Ref<engine::Image> bg_;
    engine::Ref<SettlementPanel_ResourcePanel> resourcePanel;

    engine::Ref<engine::CanvasGroup> levelCG;
    engine::Ref<engine::Rect> levelfrom;
    engine::Ref<engine::Image> frameImg;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> SuccessText;
    engine::Curve SuccessTextAnim;
    engine::Color successColor;
    engine::Color noSuccessColor;
    engine::Color textnoSuccessColor;
    engine::Ref<engine::ParticleSystem> clearFX;
    engine::Ref<engine::Image> deadImg;

    engine::Ref<engine::Object> _group;
    engine::Ref<EnterNextLevelPanel_LevelPoint> _levelPointPrefab;
    engine::Curve levelPointShowCurve;
    engine::Template levelpointFx;

    engine::Template _levelRewardPrefab;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::CanvasGroup> OpenLevelRewardBtn;
    engine::Ref<engine::Button> OpenLevelAdRewardBtn;
    engine::Ref<engine::Text> OpenRewardBtnText;
    engine::Ref<engine::Text> OpenAdRewardBtnText;

    engine::Ref<engine::CanvasGroup> _okBtnCG;
    engine::Ref<engine::Button> mainBtn;
    engine::Ref<engine::Button> ReStartBtn;
    engine::Ref<engine::Button> NextBtn;
    engine::Ref<engine::Object> NextBtnIcon;
    engine::Ref<UIText> NextBtnText;
    engine::Ref<engine::Object> NextLevelLotteryBtn;
    engine::Ref<engine::Object> NextLevelBtnRedPoint;
    engine::Ref<engine::Object> HomeBtnRedPoint;

    Vexa::Data::LevelResult _lr;
    int _bonus = 0;
    std::map<int, engine::Ref<EnterNextLevelPanel_LevelPoint>> levelsPrefabs;  // by level id
    bool isShowBtns = false;  // what follows the chest: the buttons, or else the offer to double
    engine::Ref<LevelReward> _chest;
    engine::JobHandle _chestClosing;
};
