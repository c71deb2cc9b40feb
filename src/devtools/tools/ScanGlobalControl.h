#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

// Tries out a scan material: A sends its ring outwards or takes it back, and D takes it back.
class ScanGlobalControl : public engine::Component {
public:
    static void Describe(engine::Fields<ScanGlobalControl>& fields);

    void OnFieldsChanged() override { WriteMaterial(); }

private:
    void OnFrame() override;

    void WriteMaterial();

    engine::Ref<engine::Material> mat;
    engine::Ref<engine::Object> center;
    float radius = 0.0f;
    float speed = 10.0f;  // units a second
    bool started = false;
};
