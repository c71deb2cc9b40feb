/*
 * Adds the framework's classes to the registry it is given, in calls grouped roughly by kind:
 * managers, scene controllers, elements, tools and UI. Only types are passed. A class states its
 * fields itself, as GameManager does in Describe.
 */
#include "framework/Register.h"

#include "engine/content/Registry.h"
#include "framework/GameManager.h"
#include "framework/events/EventManager.h"
#include "framework/input/InputManager.h"
#include "framework/log/LogManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/resource/ElementBehavior.h"
#include "framework/resource/PoolManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneControllers.h"
#include "framework/scene/SceneManager.h"
#include "framework/settings/SetManager.h"
#include "framework/settings/SetResolution.h"
#include "framework/sound/AudioRecycle.h"
#include "framework/sound/SoundManager.h"
#include "framework/tasks/TaskManager.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeScaleManager.h"
#include "framework/tools/AutoRotation.h"
#include "framework/tools/DontDestoryOnLoad.h"
#include "framework/tools/MonoEventDispatch.h"
#include "framework/ui/SmallWidgets.h"
#include "framework/ui/SpriteDatabase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/UIText.h"
#include "framework/ui/panels/InitPanel.h"
#include "framework/ui/panels/LoadPanel.h"
#include "framework/ui/panels/MessageBox.h"
#include "framework/ui/panels/MessagePanel.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/ui/panels/TipsPrefab.h"

// The using directive lets names from Vexa stand beside global ones such as SetManager. A name
// declared in both would be ambiguous here and need qualifying.
void RegisterFramework(engine::Registry& registry) {
    using namespace Vexa;
    // Being added here does not make a manager part of the start-up: GameManager runs only those
    // in its slots. Six that do have slots, such as BattleManager and DataManager, are not among
    // the types below.
    registry.Add<GameManager, EventManager, InputManager, PoolManager, ResourceManager, SceneManager>();
    // NetworkManager and LogManager have no slot in GameManager, so App has no accessor for them
    // and its three passes do not call them. The same goes for TimeScaleManager below.
    registry.Add<SoundManager, TimeManager, SetManager, TaskManager, NetworkManager, LogManager>();
    registry.Add<Controller::InitSceneController, Controller::MainSceneController>();
    registry.Add<Controller::LotterySceneController, Controller::DevSceneController>();
    registry.Add<Data::ElementResources, Element::ElementBehavior, Element::BulletElement, Element::LevelElement>();
    registry.Add<Common::AudioRecycle, Common::AutoRotation, Tool::DontDestoryOnLoad>();
    registry.Add<MonoEventDispatch, SetResolution, TimeScaleManager>();
    registry.Add<UIManager, UI::UIRoot, UI::Panel::InitPanel, UI::Panel::LoadPanel, TipsPanel, TipsPrefab>();
    registry.Add<MessageBox, MessagePanel, UIText, UIMeshText, SpriteDatabase, UI_Toggle, CanvasGroupSetting>();
}
