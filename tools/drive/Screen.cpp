/*
 * Looks up objects by path and describes the screen as text. FindWidgets runs Match for one
 * segment after another, each time searching below the objects that the last segment matched;
 * PointToTap then takes the first result that can be reached. DescribeScreen lists the shown
 * panels and the visible widgets, whose corners FlipY turns to count from the top, as script
 * points do.
 */
#include "drive/Screen.h"

#include <algorithm>
#include <sstream>

#include "drive/Failure.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"

using namespace engine;
using Vexa::UI::IUIPanel;

namespace drive {
namespace {

using Objects = std::vector<Ref<Object>>;

const std::string& PlainName(const Object& object) {
    const Ref<IUIPanel> panel = object.GetComponent<IUIPanel>();
    return panel ? panel->ElementName() : object.Name();
}

// From the widget's panel down, or else from the root.
std::string ShortPath(const Object& object) {
    // A Gold under a Box in DeadPanel gives DeadPanel/Box/Gold; ancestors above the panel are left
    // out.
    const bool isTop = !object.Parent() || object.GetComponent<IUIPanel>();
    return isTop ? PlainName(object) : ShortPath(*object.Parent()) + "/" + object.Name();
}

// The objects of that name among `objects` or below them.
void CollectNamed(const Objects& objects, const std::string& name, Objects& found) {
    for (const Ref<Object>& object : objects) {
        const bool fits = object->Name() == name || PlainName(*object) == name;
        // Search areas can overlap: when one A lies inside another, the path A/B reaches a B in
        // the inner A from both. The count keeps it from being listed twice.
        if (fits && std::ranges::count(found, object) == 0) found.push_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

Objects Match(const Objects& objects, const std::string& segment) {
    // For Card[2] the bracket is at 4, so the name is Card and the number is read from index 5.
    const std::size_t bracket = segment.ends_with(']') ? segment.rfind('[') : std::string::npos;
    Objects found;
    CollectNamed(objects, segment.substr(0, bracket), found);
    if (bracket == std::string::npos) return found;

    // Inactive objects are dropped only for a numbered segment, so that the number counts active
    // ones.
    std::erase_if(found, [](const Ref<Object>& object) { return !object->IsActive(); });
    // atoi gives 0 for text that is no number, which the range test turns into no match, just as
    // it does a 3 when only two were found.
    const int place = std::atoi(segment.c_str() + bracket + 1);
    return place >= 1 && place <= std::ssize(found) ? Objects{found[place - 1]} : Objects{};
}

std::string Describe(const WidgetInfo& widget) {
    const Vec2 corner = FlipY(widget.screenArea.At({0.0f, 1.0f}));
    const Vec2 size = widget.screenArea.Size();
    std::string line = fmt::format("{:<56} {:>4.0f} {:>4.0f} {:>4.0f}x{:<4.0f} {:<5}", ShortPath(*widget.object),
                                   corner.x, corner.y, size.x, size.y, widget.takesTouches ? "touch" : "-");
    std::string text = widget.text;
    // Keeps each widget to one line of the description.
    std::ranges::replace(text, '\n', ' ');
    if (!text.empty()) line += fmt::format(" \"{}\"", text);
    if (widget.overflows) line += " (overflows)";
    return line;
}

}  // namespace

std::vector<Ref<IUIPanel>> ShownPanels() {
    auto panels = Vexa::App::UI().Root().Owner().GetComponentsInChildren<IUIPanel>();
    std::erase_if(panels, [](const Ref<IUIPanel>& panel) { return !panel->IsDisplay(); });
    return panels;
}

Objects FindWidgets(const std::string& path) {
    Objects found;
    Objects within = Scene::Roots();
    std::istringstream segments(path);
    for (std::string segment; std::getline(segments, segment, '/');) {
        found = Match(within, segment);
        within.clear();
        // The search goes on with the children, so a match has to lie below an object that fits
        // the segment before.
        for (const Ref<Object>& object : found) std::ranges::copy(object->Children(), std::back_inserter(within));
    }
    return found;
}

Vec2 PointToTap(const std::string& path) {
    const Objects widgets = FindWidgets(path);
    if (widgets.empty()) throw Failure("there is no widget {}", path);
    std::string obstacles;
    for (const Ref<Object>& widget : widgets) {
        const Ui::Reach reach = Ui::FindReach(*widget);
        if (reach.point) return *reach.point;
        obstacles += fmt::format("{}{} is {}", obstacles.empty() ? "" : "; ", ShortPath(*widget), reach.obstacle);
    }
    throw Failure("{}", obstacles);
}

std::string DescribeScreen() {
    std::string text = fmt::format("scene {} at {:.2f} s, panels:", Scene::Name(), Time::RealNow());
    for (const Ref<IUIPanel>& panel : ShownPanels()) text += " " + panel->ElementName();
    text += '\n';
    for (const WidgetInfo& widget : Ui::Widgets()) text += "  " + Describe(widget) + '\n';
    return text;
}

Vec2 FlipY(Vec2 point) {
    // In a window 720 high, 20 becomes 700 and 700 becomes 20.
    return {point.x, static_cast<float>(Platform::Current().WindowSize().y) - point.y};
}

}  // namespace drive
