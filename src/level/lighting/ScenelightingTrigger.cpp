/*
 * Picks one of two lighting profiles by `isDark` and hands it to the SceneLightingManager, which
 * must exist by then. A small second component offers a method by name.
 */
#include "level/lighting/ScenelightingTrigger.h"

#include "engine/content/Fields.h"
#include "level/lighting/SceneLightingManager.h"

using namespace engine;

void ScenelightingTrigger::Describe(Fields<ScenelightingTrigger>& fields) {
    fields.Add("lightSettingProfile", &ScenelightingTrigger::lightSettingProfile)
        .Add("lightSettingProfileDark", &ScenelightingTrigger::lightSettingProfileDark)
        .Add("_name", &ScenelightingTrigger::_name)
        .Add("ChapterId", &ScenelightingTrigger::_chapterId)
        .Add("isDark", &ScenelightingTrigger::isDark);
}

Ref<SceneLightSettingProfile> ScenelightingTrigger::CurrentLightProfile() const {
    return isDark ? lightSettingProfileDark : lightSettingProfile;
}

void ScenelightingTrigger::SetDark(bool value) {
    // Must be set first, as CurrentLightProfile reads it. Setting the same value again still
    // restarts the fade.
    isDark = value;
    SceneLightingManager::Instance()->FadeTo(CurrentLightProfile());
}

void activelights::Describe(Fields<activelights>& fields) {
    fields.Add("lights", &activelights::lights).Method("activelight", &activelights::activelight);
}
