/*
 * Fills a popup either with plain information or with a skill offer that has choices, and pauses a
 * running battle while it is up. An offer cross-fades from the information side to the choices;
 * Choose fades back and then runs the chosen action. Two flags carry the pause: one says that this
 * showing wants it, the other that the box has really paused the battle and owes it a resume.
 */
#include "framework/ui/panels/MessageBox.h"

#include <stdexcept>

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr float kSwapSeconds = 0.3f;

void CrossFade(CanvasGroup& from, CanvasGroup& to) {
    tween::Complete(to);  // or a fade-out that is still running would switch it off again
    // The old side is switched off only when its fade has ended, so both sides are active during
    // the swap.
    tween::Fade(from, 0.0f, kSwapSeconds).OnComplete({&from, [&from] { from.Owner().SetActive(false); }});
    to.Owner().SetActive(true);
    tween::Fade(to, 1.0f, kSwapSeconds);
}

}  // namespace

void MessageBox::Describe(Fields<MessageBox>& fields) {
    fields.Inherit<UIPanel>()
        .Add("itemName", &MessageBox::itemName)
        .Add("itemDec", &MessageBox::itemDec)
        .Add("itemIcon", &MessageBox::itemIcon)
        .Add("btn1", &MessageBox::btn1)
        .Add("btn2", &MessageBox::btn2)
        .Add("btn3", &MessageBox::btn3)
        .Add("btn4", &MessageBox::btn4)
        .Add("btn1Text", &MessageBox::btn1Text)
        .Add("btn2Text", &MessageBox::btn2Text)
        .Add("btn3Text", &MessageBox::btn3Text)
        .Add("infoGo", &MessageBox::infoGo)
        .Add("randomGo", &MessageBox::randomGo)
        .Method("OnBtn1Click", &MessageBox::OnBtn1Click)
        .Method("OnBtn2Click", &MessageBox::OnBtn2Click)
        .Method("OnBtn3Click", &MessageBox::OnBtn3Click)
        .Method("ClosePanl", &MessageBox::ClosePanl);
}

void MessageBox::Initialize(MessageBoxInfo info, bool isPause) {
    // Without an icon the image keeps the sprite it has.
    if (info.itemIcon) itemIcon->SetSprite(info.itemIcon);
    itemName->SetText(info.itemName);
    itemDec->SetText(info.itemDec);
    _needPauseGame = isPause;
    PauseIfNeeded();
}

void MessageBox::Initialize(std::string skillName, Action<> goldClick, Action<> advertClick) {
    const Vexa::Data::SkillData* skill = App::Data().LoadSkill(skillName);
    // Checked before anything is changed, so an unknown name leaves the box as it was.
    if (!skill) throw std::invalid_argument("there is no skill named " + skillName);
    itemName->SetText(skill->Name);
    itemDec->SetText(skill->Description);
    CrossFade(*infoGo, *randomGo);

    _goldClick = goldClick;
    _advertClick = advertClick;
    // The Chinese captions are their own keys.
    btn1Text->SetText("金币");
    btn2Text->SetText("广告");
    btn3Text->SetText("取消");
    ShowChoices(true);
    // Stays hidden until Choose has run the chosen action.
    btn4->Owner().SetActive(false);

    _needPauseGame = true;
    PauseIfNeeded();
}

void MessageBox::OnPreEnter() {
    UIPanel::OnPreEnter();
    PauseIfNeeded();
}

void MessageBox::OnLateLeave() {
    UIPanel::OnLateLeave();
    // Cleared so that a later showing does not inherit the wish before its own arguments arrive.
    _needPauseGame = false;
    // Resumes only a battle that this box paused, and the exchange makes sure it does so once.
    if (std::exchange(_hasPausedGame, false)) App::Battle().ResumeGame();
}

void MessageBox::OnBtn3Click() {
    ClosePanl();
    ShowChoices(false);
}

void MessageBox::ClosePanl() {
    // Takes whichever panel is on top of the stack, which is this box only while nothing covers
    // it.
    App::UI().HideTopPanel(true);
}

// On the stack the arguments arrive after the pre-enter hook, and on a custom root before it: the later one pauses.
void MessageBox::PauseIfNeeded() {
    const bool isBattleRunning = App::Battle().Status() == Vexa::Data::BattleStatus::Start;
    // Returning here leaves _hasPausedGame alone, so a battle that was not running when the box
    // came up is not resumed by it.
    if (!_needPauseGame || !IsDisplay() || !isBattleRunning) return;
    _hasPausedGame = true;
    App::Battle().PauseGame();
}

void MessageBox::ShowChoices(bool areShown) {
    for (const Ref<Button>& button : {btn1, btn2, btn3}) button->Owner().SetActive(areShown);
}

Routine MessageBox::Choose(Action<> chosen) {
    // The buttons go first, so that no second choice can be made during the swap.
    ShowChoices(false);
    CrossFade(*randomGo, *infoGo);
    // As long as the cross-fade, so the action runs when the information side is back. Real time
    // keeps counting while game time stands still.
    co_await RealSeconds(kSwapSeconds);
    chosen();
    btn4->Owner().SetActive(true);
}
