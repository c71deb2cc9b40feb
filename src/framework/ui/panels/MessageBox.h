#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIText;

struct MessageBoxInfo {
    std::string itemName;
    std::string itemDec;
    engine::Sprite itemIcon;
};

// A card on the panel stack that either describes a thing, or offers a skill for gold or for an advert and describes
// it once the player has chosen. It can hold the battle still for as long as it is shown.
class MessageBox : public Vexa::UI::UIPanel,
                   public Vexa::UI::OpensWith<MessageBoxInfo, bool>,
                   public Vexa::UI::OpensWith<std::string, engine::Action<>, engine::Action<>> {
public:
    static void Describe(engine::Fields<MessageBox>& fields);

    void Initialize(MessageBoxInfo info, bool isPause) override;
    void Initialize(std::string skillName, engine::Action<> goldClick, engine::Action<> advertClick) override;

    void OnPreEnter() override;
    void OnLateLeave() override;

    void OnBtn1Click() { StartRoutine(Choose(_goldClick)); }
    void OnBtn2Click() { StartRoutine(Choose(_advertClick)); }
    void OnBtn3Click();
    void ClosePanl();

private:
    void PauseIfNeeded();
    void ShowChoices(bool areShown);
    engine::Routine Choose(engine::Action<> chosen);

    engine::Ref<UIText> itemName;
    engine::Ref<engine::Text> itemDec;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Button> btn1;  // gold
    engine::Ref<engine::Button> btn2;  // advert
    engine::Ref<engine::Button> btn3;  // cancel
    engine::Ref<engine::Button> btn4;  // close, when there is nothing to choose
    engine::Ref<UIText> btn1Text;
    engine::Ref<UIText> btn2Text;
    engine::Ref<UIText> btn3Text;
    engine::Ref<engine::CanvasGroup> infoGo;
    engine::Ref<engine::CanvasGroup> randomGo;  // shown in place of the information during an offer
    bool _needPauseGame = false;
    bool _hasPausedGame = false;
    engine::Action<> _goldClick;
    engine::Action<> _advertClick;
};
