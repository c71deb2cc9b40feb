#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class UIText;

// One tip: it fades in, rises, fades out and destroys itself, all on real time.
class TipsPrefab : public engine::Component {
public:
    static void Describe(engine::Fields<TipsPrefab>& fields);

    void Init(const std::string& str, bool isKey);

private:
    engine::Routine Live();

    engine::Ref<UIText> desc;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::CanvasGroup> group;
};
