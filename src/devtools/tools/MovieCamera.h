#pragma once

#include "engine/scene/Component.h"

class GlitchEffect;

// A rig of cameras for filming. The keys 1 to 9 cut between them, and Q chooses whether a cut glitches.
class MovieCamera : public engine::Component {
public:
    static void Describe(engine::Fields<MovieCamera>& fields);

    void ChangeCamera(int index);

private:
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;

    // One for each key, then a tenth that stays behind when the rig moves. Only the first starts active.
    std::vector<engine::Ref<GlitchEffect>> cameras;
    bool glitch = false;

    engine::Ref<GlitchEffect> currentCamera;
};
