#pragma once

#include <string>

#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class SpriteDatabase;
class UIText;

// What a question's "yes" costs.
enum class MessageResourceType { gold, Strength, ReviveCoin, Null };

// A question with up to two answers and, if "yes" costs something, its price. It belongs on the "MessageBox" root,
// which each answer clears, and keeps the resource bar on screen while it is there.
class MessagePanel
    : public Vexa::UI::UIPanel,
      public Vexa::UI::OpensWith<std::string, std::string, std::string, engine::Action<>>,
      public Vexa::UI::OpensWith<std::string, std::string, std::string, engine::Action<>, engine::Action<>>,
      public Vexa::UI::OpensWith<std::string, std::string, std::string, engine::Action<>, engine::Action<>,
                                 MessageResourceType, int> {
public:
    static void Describe(engine::Fields<MessagePanel>& fields);

    // The three texts are localization keys. An answer without an action has no button.
    void Initialize(std::string desc_, std::string yesText, std::string noText, engine::Action<> no) override;
    void Initialize(std::string desc_, std::string yesText, std::string noText, engine::Action<> yes,
                    engine::Action<> no) override;
    void Initialize(std::string desc_, std::string yesText, std::string noText, engine::Action<> yes,
                    engine::Action<> no, MessageResourceType resourceType, int amount) override;

    void OnYesBtnClick() { Answer(yesEvent); }
    void OnNoBtnClick() { Answer(noEvent); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCost(MessageResourceType resourceType, int amount);
    void Answer(const engine::Action<>& action);

    engine::Ref<UIText> desc;
    engine::Ref<UIText> yesBtnText;
    engine::Ref<UIText> noBtnText;
    engine::Ref<engine::Object> resourceGo;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::Text> resourceNumber;
    engine::Ref<SpriteDatabase> resourceIconDatabase;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;
    engine::Action<> yesEvent;
    engine::Action<> noEvent;
};
