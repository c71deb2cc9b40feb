#pragma once

#include <string>
#include <vector>

#include "battle/flow/BattleTypes.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

class CommonLevelPanel;
class StartPanel_EventPanel_Cpicon;

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace Vexa::Data {
struct ChapterData;
}

// The event page: a carousel of the activity chapters, the level strip of the one in the middle, and a button that
// starts the selected big level.
class StartPanel_EventPanel : public engine::Component {
public:
    struct m_cpdata {
        int cpId = 0;
        const Vexa::Data::ChapterData* cpdata = nullptr;
    };

    static void Describe(engine::Fields<StartPanel_EventPanel>& fields);

    void Init();
    void OnEnterBtnClick();
    // The finger has let go, that many window pixels to the left of where it landed.
    void OnScrollUp(float x_dr);
    // A frame later. A chapter that has no icon stands for the first that has one.
    void MoveToCpID(int cpid);
    float CalculationScrollRect(int cpid) const;

    // Colours are written RRGGBBAA.
    void SetBgColor(const std::string& hexColor);
    static engine::Color HexToColor(const std::string& hex);
    // Sorts the entries from `left` to `right`, both included, by their SortID.
    static std::vector<m_cpdata>& QuickSort(std::vector<m_cpdata>& dataArray, int right, int left);

private:
    using IconRef = engine::Ref<StartPanel_EventPanel_Cpicon>;

    void OnEnable() override;
    void OnStart() override { Init(); }

    void initData();
    void initCpIcon();
    IconRef FindIcon(int cpid) const;
    engine::Routine _moveToCpId(int cpid);
    void OnComplete(BattleResult br, engine::Action<> cb);

    engine::Ref<engine::Image> Bg;
    engine::Template iconTemplate;
    engine::Ref<engine::Object> commonLevelGroup;
    engine::Ref<engine::ScrollView> sr;
    engine::Ref<engine::Object> _AnchorPoint;  // the carousel's middle

    engine::Ref<CommonLevelPanel> _levelPanel;
    std::vector<m_cpdata> _cpdatas;
    std::vector<IconRef> _icons;  // left to right
    int currentCPId = 0;
    engine::Tween _scroll;
};

// The background of the event page's carousel, which tells the page how far the finger has travelled.
class StartPanel_EventPanel_TouchPad : public engine::Component, public engine::PressHandler {
private:
    void OnPointerUp(const engine::Pointer& pointer) override;
};
