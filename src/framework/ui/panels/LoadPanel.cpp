/*
 * Fades a cover and its title together as one sequence, and types a list of lines on request. Both
 * pre-hooks finish whatever fade is left, so that the enter or leave that follows starts from a
 * settled state. Touches are blocked from the pre-enter hook to the pre-leave hook.
 */
#include "framework/ui/panels/LoadPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/RichText.h"

using namespace engine;

void TarmTextColor::Describe(Fields<TarmTextColor>& fields) {
    fields.Add("str", &TarmTextColor::str).Add("col", &TarmTextColor::col).Add("waitTime", &TarmTextColor::waitTime);
}

namespace Vexa::UI::Panel {
namespace {

constexpr float kCoverSeconds = 0.8f;
constexpr float kTitleSeconds = 0.4f;
constexpr float kFirstLineDelay = 0.4f;  // game seconds
constexpr float kTypingSeconds = 0.2f;

}  // namespace

void LoadPanel::Describe(Fields<LoadPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("_background", &LoadPanel::_background)
        .Add("_title", &LoadPanel::_title)
        .Add("textgroup", &LoadPanel::textgroup)
        .Add("tarmText", &LoadPanel::tarmText)
        .Add("enterLevelText", &LoadPanel::enterLevelText);
}

void LoadPanel::ForceCompleteOperation() {
    UIPanel::ForceCompleteOperation();
    // The pictures' fades have targets of their own, besides the group that the base completes.
    tween::Complete(*_background);
    tween::Complete(*_title);
}

void LoadPanel::OnPreEnter() {
    UIPanel::OnPreEnter();
    Group().SetBlocksTouches(true);
    ForceCompleteOperation();
}

void LoadPanel::OnEnter(Action<> complete) {
    // Unlike the base, which waits for the end of the fade, this gives the group its input at
    // once.
    Group().SetInteractable(true);
    // The title starts at 0.8 - 0.4 = 0.4 s and so ends together with the cover. On leaving it
    // starts at 0 and is gone at 0.4 s, halfway through.
    FadeAll(0.0f, 1.0f, kCoverSeconds - kTitleSeconds, complete);
}

void LoadPanel::OnPreLeave() {
    UIPanel::OnPreLeave();
    Group().SetBlocksTouches(false);
    ForceCompleteOperation();
}

void LoadPanel::OnLeave(Action<> complete) {
    FadeAll(1.0f, 0.0f, 0.0f, complete);
}

void LoadPanel::FadeAll(float from, float to, float titleDelay, Action<> complete) {
    Group().SetAlpha(from);
    _background->SetAlpha(from);
    _title->SetAlpha(from);
    Sequence(Group())
        .Append(tween::Fade(Group(), to, kCoverSeconds))
        .Join(tween::Fade(*_background, to, kCoverSeconds))
        .Insert(titleDelay, tween::Fade(*_title, to, kTitleSeconds))
        .OnComplete(complete);
}

Routine LoadPanel::TypeLines() {
    co_await Seconds(kFirstLineDelay);
    // The loop holds a reference into the list across its waits, so the list must not change while
    // the routine runs.
    for (const TarmTextColor& line : enterLevelText) {
        TypeLine(line);
        // Counts from the start of the line, as TypeLine does not wait for the typing: with a
        // waitTime under 0.2 the next line starts while this one is still being typed.
        co_await Seconds(line.waitTime);
    }
}

void LoadPanel::TypeLine(const TarmTextColor& line) {
    Text& text = *Instantiate(tarmText->Owner(), {.parent = textgroup})->GetComponent<Text>();
    text.Owner().SetActive(true);
    text.SetColor(line.col);
    // The tween outlives this call, so it keeps its own copy of the words.
    tween::Between(text, 0.0f, 1.0f, kTypingSeconds,
                   [&text, words = line.str](float share) { text.SetText(TypedPart(words, share)); });
}

}  // namespace Vexa::UI::Panel
