/*
 * Fades canvas groups over one common duration; FadeIn and FadeAway both go through FadeTo, whose
 * kill of the running fade therefore covers them too.
 */
#include "screens/menu/MenuFades.h"

#include "engine/ui/CanvasGroup.h"

using namespace engine;

Tween FadeTo(CanvasGroup& group, float alpha) {
    tween::Kill(group);
    return tween::Fade(group, alpha, kMenuFadeSeconds);
}

Tween FadeIn(CanvasGroup& group) {
    group.Owner().SetActive(true);
    group.SetAlpha(0.0f);
    return FadeTo(group, 1.0f);
}

Tween FadeAway(CanvasGroup& group) {
    return FadeTo(group, 0.0f).OnComplete({&group, [&group] { group.Owner().SetActive(false); }});
}
