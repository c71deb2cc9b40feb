#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Area.h"

namespace engine {

// Something on screen that shows words or takes touches.
struct WidgetInfo {
    Ref<Object> object;
    Area screenArea;  // window pixels from the bottom left corner
    std::string text;
    bool overflows = false;     // its text does not fit
    bool takesTouches = false;  // a tap would reach it now
};

// All the canvases together, as the player meets them. Screen points are window pixels from the bottom left corner.
class Ui {
public:
    // While this is off no new touch reaches any widget; fingers that are already down still get their release.
    static bool IsInputEnabled();
    static void SetInputEnabled(bool enabled);

    // The topmost object that would take a touch at that point, if any.
    static Ref<Object> HitTest(Vec2 screenPoint);
    static Area ScreenArea(const Object& object);

    // Either a screen point at which a tap reaches the object, or else why there is none.
    struct Reach {
        std::optional<Vec2> point;
        std::string obstacle;  // such as "hidden", "disabled" or "covered by UIRoot/Scrim"
    };
    static Reach FindReach(const Object& object);

    // The visible texts and pointer handlers, in drawing order.
    static std::vector<WidgetInfo> Widgets();
};

}  // namespace engine
