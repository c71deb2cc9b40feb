#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

// One of the blades that circle a robot. Its gun moves it, and hides it while it is used up.
class CyclePoint : public engine::Component {
public:
    static void Describe(engine::Fields<CyclePoint>& fields);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnEnable() override;

    void SetShown(bool isShown);

    engine::Ref<engine::TrailRenderer> _trail;
    bool _isShow = false;  // a template that starts active says true
};
