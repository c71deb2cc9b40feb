#pragma once

#include "engine/scene/Component.h"

struct SceneLightSettingProfile;

// A chapter's stage in the menu, with the two looks it gives the scene: lit, and dark while it is locked.
class ScenelightingTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<ScenelightingTrigger>& fields);

    int ChapterId() const { return _chapterId; }
    // Its label.
    engine::Ref<engine::Object> Name() const { return _name; }
    engine::Ref<SceneLightSettingProfile> CurrentLightProfile() const;

    bool IsDark() const { return isDark; }
    // Also fades the scene to that look.
    void SetDark(bool value);

private:
    engine::Ref<SceneLightSettingProfile> lightSettingProfile;
    engine::Ref<SceneLightSettingProfile> lightSettingProfileDark;
    engine::Ref<engine::Object> _name;
    int _chapterId = 0;
    bool isDark = false;
};

// Switches some lights on when an animation calls it.
class activelights : public engine::Component {
public:
    static void Describe(engine::Fields<activelights>& fields);

    void activelight() { lights->SetActive(true); }

private:
    engine::Ref<engine::Object> lights;
};
