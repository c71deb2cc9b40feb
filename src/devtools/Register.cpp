/*
 * Hands the component types of the development tools to the registry, in groups that follow the
 * headers they come from. The template calls name the types themselves, so their headers are
 * included here, while Register.h gets by with a forward declaration of the registry.
 */
#include "devtools/Register.h"

#include "devtools/InertComponents.h"
#include "devtools/Markers.h"
#include "devtools/PanelShelf.h"
#include "devtools/physics3d/CharacterController.h"
#include "devtools/physics3d/Collider3D.h"
#include "devtools/physics3d/Rigidbody3D.h"
#include "devtools/prototypes/BallController.h"
#include "devtools/prototypes/BallTest.h"
#include "devtools/prototypes/CharacterMovement.h"
#include "devtools/prototypes/ShowStick.h"
#include "devtools/prototypes/TestScene.h"
#include "devtools/prototypes/TileSet.h"
#include "devtools/prototypes/TiltPlane.h"
#include "devtools/prototypes/testcrowd.h"
#include "devtools/tools/MovieCamera.h"
#include "devtools/tools/Probes.h"
#include "devtools/tools/ScanGlobalControl.h"
#include "devtools/tools/ScreenCapture.h"
#include "devtools/tools/TestSkill.h"
#include "devtools/tools/TestSkillPanel.h"
#include "engine/content/Registry.h"

void RegisterDevtools(engine::Registry& registry) {
    registry.Add<PanelShelf, PanelOpener>();
    registry.Add<OnlyInEditor, DestoryWithoutEditor, HideCamera, particleSize>();
    // These six add no fields or methods of their own. A new component has to be added to one of
    // these lists as well as declared.
    registry.Add<SelectionBase, DataReadTest, Test, LightControlTest, CameraActiveControl, TileEditor>();
    registry.Add<MainSceneTest, MovieCameraCreater, BlurTest, Vexa::Tool::LazerTest>();
    registry.Add<TestSkill, TestSkillPanel, TestSkillBtnPrefab, findtime, TestButton, TestCollider>();
    registry.Add<ScreenCapture, ScreenCaptureForTrail, HUDHider, MovieCamera, ScanGlobalControl>();
    // Collider3D is abstract and so is left out. Its two shapes bring its trigger setting along by
    // inheriting its description.
    registry.Add<SphereCollider3D, BoxCollider3D, Rigidbody3D, CharacterController>();
    registry.Add<TestScene, TestScene_Prefab, TestScene_Prefab_Trigger, TileSet, TileMap>();
    registry.Add<testcrowd, TiltPlane, CharacterMovement, BallTest, BallController, ShowStick>();
}
