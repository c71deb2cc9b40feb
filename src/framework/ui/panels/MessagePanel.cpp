/*
 * Fills a question panel and carries out the answer that is picked. The shorter Initialize forms
 * feed the longest one, which sets the texts, keeps both actions, shows a button for each action
 * that is set and passes the price to ShowCost. A click ends in Answer, which runs the kept action
 * and then clears the message box. The common resource bar is shown and hidden with the panel.
 */
#include "framework/ui/panels/MessagePanel.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/ui/SpriteDatabase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"

using namespace engine;
using Vexa::App;

namespace {

const char* IconName(MessageResourceType resourceType) {
    switch (resourceType) {
        case MessageResourceType::gold: return "ic_resource_money";
        case MessageResourceType::Strength: return "ic_resource_battery";
        case MessageResourceType::ReviveCoin: return "ic_resource_resurgence";
        // Null has no icon and throws here, so ShowCost must return before it asks for a name.
        default: throw std::out_of_range("resourceType");
    }
}

}  // namespace

void MessagePanel::Describe(Fields<MessagePanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("desc", &MessagePanel::desc)
        .Add("yesBtnText", &MessagePanel::yesBtnText)
        .Add("noBtnText", &MessagePanel::noBtnText)
        .Add("resourceGo", &MessagePanel::resourceGo)
        .Add("resourceIcon", &MessagePanel::resourceIcon)
        .Add("resourceNumber", &MessagePanel::resourceNumber)
        .Add("resourceIconDatabase", &MessagePanel::resourceIconDatabase)
        .Add("yesBtn", &MessagePanel::yesBtn)
        .Add("noBtn", &MessagePanel::noBtn)
        .Method("OnYesBtnClick", &MessagePanel::OnYesBtnClick)
        .Method("OnNoBtnClick", &MessagePanel::OnNoBtnClick);
}

void MessagePanel::Initialize(std::string desc_, std::string yesText, std::string noText, Action<> no) {
    // The null action stands for "yes", which leaves that button switched off.
    Initialize(desc_, yesText, noText, nullptr, no);
}

void MessagePanel::Initialize(std::string desc_, std::string yesText, std::string noText, Action<> yes, Action<> no) {
    // The -1 is never displayed, because Null makes ShowCost return before it reads the amount.
    Initialize(desc_, yesText, noText, yes, no, MessageResourceType::Null, -1);
}

void MessagePanel::Initialize(std::string desc_, std::string yesText, std::string noText, Action<> yes, Action<> no,
                              MessageResourceType resourceType, int amount) {
    desc->SetText(desc_);
    yesBtnText->SetText(yesText);
    noBtnText->SetText(noText);
    yesEvent = yes;
    noEvent = no;
    // An empty action switches off the object that holds the button, so a click cannot reach
    // Answer with nothing to call.
    yesBtn->Owner().SetActive(static_cast<bool>(yes));
    noBtn->Owner().SetActive(static_cast<bool>(no));
    ShowCost(resourceType, amount);
}

void MessagePanel::OnEnable() {
    App::UI().ShowCommonPanel("ResourcePanel");
}

void MessagePanel::OnDisable() {
    // The UI manager is only asked for while the app is initialized, as this can also run when it
    // is not.
    if (App::IsInit()) App::UI().HideCommonPanel();
}

void MessagePanel::ShowCost(MessageResourceType resourceType, int amount) {
    const bool costs = resourceType != MessageResourceType::Null;
    resourceGo->SetActive(costs);
    if (!costs) return;
    resourceIcon->SetSprite(resourceIconDatabase->find(IconName(resourceType)));
    // An amount of 3 reads "x3".
    resourceNumber->SetText("x" + std::to_string(amount));
}

void MessagePanel::Answer(const Action<>& action) {
    // The action runs first, while the panel is still up, and the box is hidden only once it
    // returns.
    action();
    App::UI().HideMessageBoxPanel();
}
