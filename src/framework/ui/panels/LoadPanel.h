#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One line that the load panel can type.
struct TarmTextColor {
    static void Describe(engine::Fields<TarmTextColor>& fields);

    std::string str;
    engine::Color col;
    float waitTime = 0.0f;  // game seconds from the start of this line to the start of the next
};

namespace Vexa::UI::Panel {

// The cover that fades in over the old scene and out over the new one, with the game's logo on it.
class LoadPanel : public UIPanel {
public:
    static void Describe(engine::Fields<LoadPanel>& fields);

    void ForceCompleteOperation() override;
    void OnPreEnter() override;
    void OnEnter(engine::Action<> complete) override;
    void OnPreLeave() override;
    void OnLeave(engine::Action<> complete) override;

    // Types the template's lines, one below the other.
    void ShowEnterLevelText() { StartRoutine(TypeLines()); }

private:
    void FadeAll(float from, float to, float titleDelay, engine::Action<> complete);
    engine::Routine TypeLines();
    void TypeLine(const TarmTextColor& line);

    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _title;
    engine::Ref<engine::Object> textgroup;
    engine::Ref<engine::Text> tarmText;
    std::vector<TarmTextColor> enterLevelText;
};

}  // namespace Vexa::UI::Panel
