/*
 * Binds the settings of the bloom and of the colour grade to the names that content uses.
 */
#include "engine/render/PostProcessing.h"

#include "engine/content/Fields.h"

namespace engine {

void Bloom::Describe(Fields<Bloom>& fields) {
    fields.Add("threshold", &Bloom::threshold).Add("intensity", &Bloom::intensity);
}

void PostProfile::Describe(Fields<PostProfile>& fields) {
    fields.Add("tint", &PostProfile::tint)
        .Add("lift", &PostProfile::lift)
        .Add("saturation", &PostProfile::saturation)
        .Add("vignette", &PostProfile::vignette)
        .Add("ambientOcclusion", &PostProfile::ambientOcclusion);
}

// Only the reference belongs to the component; the grade's own values are described by
// PostProfile.
void PostProcessing::Describe(Fields<PostProcessing>& fields) {
    fields.Add("profile", &PostProcessing::profile);
}

}  // namespace engine
