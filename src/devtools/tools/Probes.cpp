/*
 * Writes diagnostic output to the log from three independent components: one dumps stored times at
 * start, one reports the answer given in a message box, and one reports trigger contacts.
 */
#include "devtools/tools/Probes.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr int kTimedLevels = 110;

// Hundredths are shown only while the seconds have one digit.
std::string FormatTime(float time) {
    // 65.5 gives 1 minute and 5.5 seconds, shown as "01 : 05.50", while 75.5 gives "01 : 15".
    const int wholeSeconds = static_cast<int>(time);
    const int minutes = wholeSeconds / 60;
    const float seconds = time - static_cast<float>(minutes * 60);
    return seconds < 10.0f ? fmt::format("{:02} : 0{:.2f}", minutes, seconds)
                           : fmt::format("{:02} : {}", minutes, wholeSeconds % 60);
}

// An answer clears only the message box's own root, and the sample question is on the stack.
void Answer(std::string_view report) {
    Log::Error("{}", report);
    App::UI().HideTopPanel(true);
}

}  // namespace

void findtime::OnStart() {
    for (int level = 1; level <= kTimedLevels; ++level) {
        // The keys run from 1-1 to 1-110, each read as a time in seconds.
        const std::string key = fmt::format("1-{}", level);
        Log::Error("{}time : {}", key, FormatTime(Preferences::GetFloat(key)));
    }
}

void TestButton::Describe(Fields<TestButton>& fields) {
    fields.Method("OnButtonClick", &TestButton::OnButtonClick);
}

void TestButton::OnButtonClick() {
    // Declared as Action<> so that PanelArgs is given that type, and not the separate type that
    // each lambda has.
    const Action<> yes = [] { Answer("Yes按钮点击"); };
    const Action<> no = [] { Answer("No按钮点击"); };
    App::UI().ShowPanel("MessagePanel", PanelArgs("文本显示的内容", "Yes按钮", "No按钮", yes, no));
}

void TestCollider::OnTriggerEnter(Collider& other) {
    Log::Info("Enter > {}", other.Owner().Name());
}

void TestCollider::OnTriggerExit(Collider& other) {
    Log::Info("Exit > {}", other.Owner().Name());
}
