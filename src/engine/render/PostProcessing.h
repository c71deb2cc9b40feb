// The components beside a camera that give its picture the finish.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes what is bright bleed light into its surroundings, for as long as it is enabled.
class Bloom : public Component {
public:
    static void Describe(Fields<Bloom>& fields);

    float Threshold() const { return threshold; }
    float Intensity() const { return intensity; }
    void SetIntensity(float newIntensity) { intensity = newIntensity; }

private:
    float threshold = 0.7f;  // the brightness at which a colour starts to bleed
    float intensity = 1.0f;
};

// A colour grade, such as each chapter has.
struct PostProfile : Asset {
    static constexpr std::string_view kFolder = "profiles";
    static void Describe(Fields<PostProfile>& fields);

    Color tint;           // multiplies the picture
    Color lift = kBlack;  // is added to it, which colours the dark parts
    float saturation = 1.0f;
    float vignette = 0.0f;          // how much darker the corners are, from 0 to 1
    bool ambientOcclusion = false;  // darkens creases
};

// Grades the picture with a profile.
class PostProcessing : public Component {
public:
    static void Describe(Fields<PostProcessing>& fields);

    Ref<PostProfile> Profile() const { return profile; }
    void SetProfile(Ref<PostProfile> newProfile) { profile = newProfile; }

private:
    Ref<PostProfile> profile;
};

}  // namespace engine
