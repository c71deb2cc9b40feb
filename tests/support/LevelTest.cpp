/*
 * Puts a test's own level in place of a chapter's and steers the ball with a simulated finger.
 * StartLevel boots to the menu, writes the scene files and only then loads the game, so the load
 * finds the new text. Aim and LetGo share a flag for whether the finger is down, and run the
 * frames a touch needs to show.
 */
#include "support/LevelTest.h"

#include "battle/input/JoyStickHandler.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/settings/SetManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr Vec2 kFingerPoint{270.0f, 300.0f};

}  // namespace

void LevelTest::StartLevel(const std::string& objects, const Options& options) {
    BootToMenu();
    platform->SetFramesPerSecond(options.framesPerSecond);
    App::Set().SetSquintMode(false);

    // Doubled braces come out single: the default rules give {name: Level, GameSceneController:
    // {_passMode: Arrive}}.
    const std::string scene =
        fmt::format("- {{name: Level, GameSceneController: {}}}\n- {{name: StartPoint, at: [{}, {}]}}\n{}",
                    options.rules, options.start.x, options.start.y, objects);
    for (const auto& level : App::Data().LoadChapterLevels(options.chapter, 1))
        WriteContent("scenes/" + level.LevelName + ".yaml", scene);

    const bool isActivity = App::Data().LoadChapter(options.chapter, true) != nullptr;
    const auto begin = [](BattleResult, const Action<>& start) { start(); };
    App::Archive().SetLastSelectRole(options.ball);
    App::Scene().LoadGame(begin, options.chapter, 1, options.ball, App::Archive().LastSelectTrail(), false, isActivity);
    if (!RunUntil([] { return App::Battle().IsLevelPlaying() && !App::UI().HasTransitionPanel(); }))
        throw std::runtime_error("The level has not started");
    const Ref<Object> covers = App::UI().GetRoot(Vexa::UIManager::Transition);
    EXPECT_TRUE(RunUntil([covers] { return covers->ChildCount() == 0; }));
}

std::string LevelTest::Room(float width, float height) {
    // The arguments are half sizes: a 20 by 20 room has its corners at 10 and -10. The minus signs
    // are plain text, so the sizes must not be negative.
    return fmt::format(
        "- {{name: Room, layer: Wall, EdgeCollider: {{isClosed: true, points: [[-{0}, -{1}], [{0}, -{1}], [{0}, {1}], "
        "[-{0}, {1}]]}}}}\n",
        width / 2.0f, height / 2.0f);
}

void LevelTest::Aim(Vec2 stick) {
    // exchange returns the old flag, so Down goes out on the first Aim after a LetGo and later
    // ones just move the finger.
    if (!std::exchange(_isFingerDown, true)) platform->Send(PointerEvent{PointerEvent::Kind::Down, 0, kFingerPoint});
    const float reach = Vexa::UI::Common::JoyStickHandler::Inst()->Reach();
    platform->Send(PointerEvent{PointerEvent::Kind::Move, 0, kFingerPoint + stick * reach});
    RunFrames(3);  // A press shows in the frame after it, and the preview in the one after that.
}

void LevelTest::LetGo() {
    _isFingerDown = false;
    platform->Send(PointerEvent{PointerEvent::Kind::Up, 0, kFingerPoint});
    RunFrames(2);
}
