// What is left of experiments: scenes may carry these and their settings, and the game takes no notice of them.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Layers.h"
#include "level/effects/PostEffectsBase.h"

// Stands for an enumeration that is a set of flags. Content needs no such mark: any enumeration may be given as a list.
struct EnumFlagsAttribute {};

class SelectionBase : public engine::Component {};
class DataReadTest : public engine::Component {};
class Test : public engine::Component {};
class LightControlTest : public engine::Component {};
class CameraActiveControl : public engine::Component {};
class TileEditor : public engine::Component {};

class MainSceneTest : public engine::Component {
public:
    static void Describe(engine::Fields<MainSceneTest>& fields);

    void SwitchRole() {}
    void SwitchScene() {}
    void SwitchLight() {}

private:
    std::vector<engine::Ref<engine::Object>> RoleList;
    std::vector<engine::Ref<engine::Object>> RolepacingS;
    std::vector<engine::Ref<engine::Object>> SceneList;
};

class MovieCameraCreater : public engine::Component {
public:
    static void Describe(engine::Fields<MovieCameraCreater>& fields);

private:
    engine::Ref<engine::Object> movieCameraPfb;
    engine::Ref<engine::Object> movieCamera;
    float rotateSpeed = 2.0f;
    float rotateSpeedAccSmall = 0.5f;
    float rotateSpeedAccLarge = 2.0f;
};

// An image effect that passes the picture on as it is.
class BlurTest : public PostEffectsBase {
public:
    static void Describe(engine::Fields<BlurTest>& fields);

    void Apply(engine::Blitter& blitter, const engine::TexturePtr& source,
               const engine::TexturePtr& destination) override {
        blitter.Blit(source, destination);
    }

private:
    std::string blurShader;
};

namespace Vexa::Tool {

class TestUtils {};

class LazerTest : public engine::Component {
public:
    static void Describe(engine::Fields<LazerTest>& fields);

private:
    int _length = 0;
    engine::LayerMask _reflectMask;
    engine::LayerMask _solidMask;
    float _precision = 0.0f;
    int _reflectCnt = 0;
    engine::Color _color;
};

}  // namespace Vexa::Tool
