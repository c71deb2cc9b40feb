/*
 * Names the settings and methods of the leftover experiments for content files. Each Describe
 * pairs a string with a member pointer, so it needs no instance and can reach private fields.
 */
#include "devtools/InertComponents.h"

#include "engine/content/Fields.h"

using namespace engine;

// The three methods have empty bodies, so content that names one of them gets a call that does
// nothing.
void MainSceneTest::Describe(Fields<MainSceneTest>& fields) {
    fields.Add("RoleList", &MainSceneTest::RoleList)
        .Add("RolepacingS", &MainSceneTest::RolepacingS)
        .Add("SceneList", &MainSceneTest::SceneList)
        .Method("SwitchRole", &MainSceneTest::SwitchRole)
        .Method("SwitchScene", &MainSceneTest::SwitchScene)
        .Method("SwitchLight", &MainSceneTest::SwitchLight);
}

void MovieCameraCreater::Describe(Fields<MovieCameraCreater>& fields) {
    fields.Add("movieCameraPfb", &MovieCameraCreater::movieCameraPfb)
        .Add("movieCamera", &MovieCameraCreater::movieCamera)
        .Add("rotateSpeed", &MovieCameraCreater::rotateSpeed)
        .Add("rotateSpeedAccSmall", &MovieCameraCreater::rotateSpeedAccSmall)
        .Add("rotateSpeedAccLarge", &MovieCameraCreater::rotateSpeedAccLarge);
}

void BlurTest::Describe(Fields<BlurTest>& fields) {
    fields.Add("blurShader", &BlurTest::blurShader);
}

// These names keep their leading underscore. Content finds a field by its string, so renaming the
// member alone is harmless, while changing the string cuts off saved values.
void Vexa::Tool::LazerTest::Describe(Fields<LazerTest>& fields) {
    fields.Add("_length", &LazerTest::_length)
        .Add("_reflectMask", &LazerTest::_reflectMask)
        .Add("_solidMask", &LazerTest::_solidMask)
        .Add("_precision", &LazerTest::_precision)
        .Add("_reflectCnt", &LazerTest::_reflectCnt)
        .Add("_color", &LazerTest::_color);
}
