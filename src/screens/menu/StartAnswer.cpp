/*
 * Turns the result of a start request into what the player sees. Success locks input, plays the
 * teleport and runs the callback after a pause, a lack of strength opens the resource panel, and a
 * failure leaves the page as it is.
 */
#include "screens/menu/StartAnswer.h"

#include <stdexcept>

#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr const char* kSource = "StartPanel_MainPanel_StartGame";
constexpr float kPauseSeconds = 0.5f;

}  // namespace

void FollowStartAnswer(Component& page, BattleResult br, Action<> begin, int chapterId, int bigLevelId) {
    // The callback is captured by copy because it runs after this function has returned. Input
    // comes back on just before it, undoing the lock taken in the Success case.
    const auto beginAndUnlock = [begin] {
        App::UI().SetInteractable(true);
        begin();
    };
    switch (br) {
        case BattleResult::Success:
            App::UI().SetInteractable(false);
            App::Resource().CreateWithAudio("Teleport");
            // A delayed call, unlike a routine, goes on if the page is hidden meanwhile.
            page.CallAfter(kPauseSeconds, {&page, beginAndUnlock});
            // Sent as soon as the start is accepted, without waiting for the pause to end.
            App::Event().Call(EventNames::SDK::OnGame_start, kSource, chapterId, bigLevelId);
            break;
        case BattleResult::NoStrength:
            App::UI().ShowTips("NoBattery", true);
            App::UI().ShowPanel("AddResourcePanel", PanelArgs(std::string(kSource)));
            break;
        case BattleResult::Failed:
        case BattleResult::Exception: break;
        // A start button asks for a particular level, so this answer does not belong here and is
        // treated as a programming error.
        case BattleResult::NoNextGame: throw std::out_of_range("br");
    }
}
