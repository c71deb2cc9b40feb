/*
 * Plays the life of one tip. Init sets the text and starts Live, which fades, raises and darkens
 * the tip, waits, fades it out and destroys it.
 */
#include "framework/ui/panels/TipsPrefab.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIText.h"

using namespace engine;

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kDarkenSeconds = 0.3f;
constexpr float kStaySeconds = 1.0f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kRise = 20.0f;  // reference pixels

}  // namespace

void TipsPrefab::Describe(Fields<TipsPrefab>& fields) {
    fields.Add("desc", &TipsPrefab::desc).Add("_bg", &TipsPrefab::_bg).Add("group", &TipsPrefab::group);
}

void TipsPrefab::Init(const std::string& str, bool isKey) {
    desc->SetTranslate(isKey);
    desc->SetText(str);
    // Alpha goes to zero before the object is switched on, so the tip does not appear at full
    // strength before its fade.
    group->SetAlpha(0.0f);
    Owner().SetActive(true);
    StartRoutine(Live());
}

Routine TipsPrefab::Live() {
    tween::Fade(*group, 1.0f, kFadeInSeconds);
    // The rise lasts 1.0 + 0.3 = 1.3 seconds, so the tip keeps moving until its fade-out ends.
    tween::LocalMove(Owner(), tween::Axis::Y, Owner().LocalPosition().y + kRise, kStaySeconds + kFadeOutSeconds);
    tween::Tint(*_bg, kBlack, kDarkenSeconds);
    co_await RealSeconds(kStaySeconds);
    tween::Fade(*group, 0.0f, kFadeOutSeconds);
    co_await RealSeconds(kFadeOutSeconds);
    co_await NextFrame();
    Owner().Destroy();
}
