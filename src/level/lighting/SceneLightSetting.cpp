/*
 * Describes a look and mixes two of them. Colours and plain numbers blend linearly, while the
 * light's direction goes through quaternions.
 */
#include "level/lighting/SceneLightSetting.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/Fields.h"

using namespace engine;

namespace {

// Blends as rotations, since plain angles could take the long way: halfway from 350 to 10 degrees
// about one axis they give 180, this gives 0.
Vec3 BlendEuler(Vec3 from, Vec3 to, float share) {
    const Quat start = FromEuler(from);
    const Quat end = FromEuler(to);
    // A quaternion and its negative are the same rotation. A negative dot product means that the
    // other sign is nearer, so the blend takes the shorter arc.
    const Quat nearerEnd = glm::dot(start, end) < 0.0f ? -end : end;
    return ToEuler(glm::normalize(Lerp(start, nearerEnd, share)));
}

}  // namespace

void SceneLightSetting::Describe(Fields<SceneLightSetting>& fields) {
    fields.Inherit<ZFog>()
        .Add("lightColor", &SceneLightSetting::lightColor)
        .Add("lightIntensity", &SceneLightSetting::lightIntensity)
        .Add("lightDirection", &SceneLightSetting::lightDirection)
        .Add("pointLightColor", &SceneLightSetting::pointLightColor)
        .Add("pointLightIntensity", &SceneLightSetting::pointLightIntensity)
        .Add("ambientColor", &SceneLightSetting::ambientColor)
        .Add("emitParticle", &SceneLightSetting::emitParticle);
}

SceneLightSetting SceneLightSetting::Blend(const SceneLightSetting& from, const SceneLightSetting& to, float share) {
    using Setting = SceneLightSetting;
    // Members missing from the list below keep the value of `to`, so a new field must be added
    // there to be blended.
    Setting blended = to;
    const auto blend = [&](auto... members) { ((blended.*members = Lerp(from.*members, to.*members, share)), ...); };
    blend(&Setting::lightColor, &Setting::lightIntensity, &Setting::pointLightColor, &Setting::pointLightIntensity,
          &Setting::ambientColor, &Setting::FogDirection, &Setting::ZFogLightPower, &Setting::ZFogLightColor,
          &Setting::ZFogLightIntensity, &Setting::ZFogColor, &Setting::ZFogIntensity, &Setting::FogStartDistance,
          &Setting::FogEndDistance, &Setting::FogPower);
    blended.lightDirection = BlendEuler(from.lightDirection, to.lightDirection, share);
    return blended;
}

void SceneLightSettingProfile::Describe(Fields<SceneLightSettingProfile>& fields) {
    fields.Add("lightSettings", &SceneLightSettingProfile::lightSettings);
}
