#pragma once

#include <optional>
#include <vector>

#include "battle/flow/BattleTypes.h"
#include "engine/core/Curve.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "screens/menu/StartPanel_ChildPanel.h"

class CommonLevelPanel;
class UIText;
class UI_SceneTouchPad;
struct SceneLightSettingProfile;

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Vexa::Data {
enum class PurchaseStatus;
struct ChapterData;
}  // namespace Vexa::Data

// The home page. It follows the chapter carousel: for an open chapter it shows the level strip and the start button,
// and for a locked one the price. It also has the way to the lottery, and the videos that pay gold a few times a day.
class StartPanel_MainPanel : public StartPanel_ChildPanel {
public:
    static void Describe(engine::Fields<StartPanel_MainPanel>& fields);

    void Init() override;

    engine::Ref<CommonLevelPanel> LevelPanel() const { return _levelPanel; }
    engine::Ref<SceneLightSettingProfile> CurrentLight() const;

    void OnPlayClick() { StartGame(); }
    void OnUnLockBtnClick();
    void OnAdsBtnClick();
    void OnOpenChestBtnClick();
    void OnSceneNextBtnClick();
    void OnScenePreviousBtnClick();
    void OnSetSurfaceWorld(bool isDrak);

private:
    void OnCreate() override { Init(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { PayOwedGold(); }

    // The chapter.
    void OnChangeChapter();
    void OnGoldChange(int /*num*/) { CheckShowRedPoint(); }
    void CheckChapter();
    void ShowStartButton();
    void ShowLock(const Vexa::Data::ChapterData& chapter);
    void CheckShowRedPoint();
    void ChangeSceneBtn();

    void StartGame();
    void OnComplete(BattleResult br, engine::Action<> cb);

    void buyCpCallBack(Vexa::Data::PurchaseStatus status, int cpid);
    void BurstPadlock();
    void unLockChapter();

    // Gold for a video, in StartPanel_MainPanelVideo.cpp.
    void CheckAdsBtn();
    void onAdFail();
    void GetAdsReward();
    void CreateReward(int number);
    engine::Routine FlyCoins(int gold);
    void EndFlight();
    void PayOwedGold();

    engine::Ref<engine::Text> chapterNumber;
    engine::Ref<UIText> chapterName;
    engine::Ref<engine::Button> StartBtn;  // with a canvas group
    engine::Ref<UI_SceneTouchPad> _chapterTouchPad;
    engine::Ref<engine::CanvasGroup> _commonLevelGroup;
    engine::Ref<engine::Object> PreviousBtn;
    engine::Ref<engine::Object> NextBtn;
    engine::Ref<engine::Object> PreviousRedPoint;
    engine::Ref<engine::Object> NextRedPoint;

    engine::Ref<engine::CanvasGroup> lockGo;
    engine::Ref<engine::Button> unlockBtn;
    engine::Ref<engine::Text> UnLockBtnGoldNumber;
    engine::Ref<engine::Image> lockBtnImg;  // the padlock
    engine::Sprite lockSprite;
    engine::Sprite unlockSprite;
    engine::Ref<engine::ParticleSystem> unLockFX;

    engine::Ref<engine::Button> AdsBtn;
    engine::Ref<engine::Text> AdsBtnText;
    engine::Ref<engine::Text> AdsBtnCount;
    engine::Ref<engine::Text> AddGoldText;
    engine::Template coinTemplate;
    engine::Ref<engine::Object> propsPoint1;  // where the coins gather
    engine::Ref<engine::Object> propsPoint2;  // the gold counter
    engine::Curve FxMoveCurve;

    engine::Ref<CommonLevelPanel> _levelPanel;
    bool isEnterOk = false;
    const Vexa::Data::ChapterData* currentCpdata = nullptr;  // the locked chapter that was shown last
    std::optional<int> AdBtnCount;                           // the videos left, as last shown
    std::vector<engine::Ref<engine::Object>> rewardFxList;
    bool _isGoldOwed = false;  // a video has been watched, and its coins are still flying
};
