/*
 * Drives the page of activity chapters: a row of posters, one of them selected, and a level strip
 * for that chapter. Init builds the posters in SortID order, creates the strip and pads the row.
 * Selections, from Init as from a swipe, run through MoveToCpID, whose routine updates the strip,
 * scroll, background and poster looks together. The enter button saves the strip's selection and
 * asks for the level, and the answer comes back to OnComplete.
 */
#include "screens/menu/event/StartPanel_EventPanel.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "screens/menu/CentredRow.h"
#include "screens/menu/MenuFades.h"
#include "screens/menu/StartAnswer.h"
#include "screens/menu/event/StartPanel_EventPanel_Cpicon.h"
#include "screens/menu/strip/CommonLevelPanel.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kShortestSwipe = 30.0f;  // window pixels
constexpr float kScrollSeconds = 0.3f;

}  // namespace

void StartPanel_EventPanel::Describe(Fields<StartPanel_EventPanel>& fields) {
    fields.Add("Bg", &StartPanel_EventPanel::Bg)
        .Add("iconTemplate", &StartPanel_EventPanel::iconTemplate)
        .Add("commonLevelGroup", &StartPanel_EventPanel::commonLevelGroup)
        .Add("sr", &StartPanel_EventPanel::sr)
        .Add("_AnchorPoint", &StartPanel_EventPanel::_AnchorPoint)
        .Method("OnEnterBtnClick", &StartPanel_EventPanel::OnEnterBtnClick);
}

void StartPanel_EventPanel::OnEnable() {
    Bg->SetAlpha(0.0f);
    tween::Fade(*Bg, 1.0f, kMenuFadeSeconds);
}

// The order matters: the posters need the sorted data, the padding needs the posters to measure,
// and the selection needs both the posters and the strip.
void StartPanel_EventPanel::Init() {
    initData();
    initCpIcon();
    _levelPanel = CommonLevelPanel::CreateIn(*commonLevelGroup);
    PadRowEnds(*sr);  // once: the row keeps its posters from here on
    MoveToCpID(App::Archive().LastSelectChapterActivity());
}

void StartPanel_EventPanel::initData() {
    _cpdatas.clear();
    for (const auto& [id, chapter] : App::Data().LoadChapter(true)) _cpdatas.push_back({id, chapter});
    // The size is cast before 1 is subtracted, so an empty list gives -1 and the sort is skipped,
    // where an unsigned size would wrap round.
    QuickSort(_cpdatas, static_cast<int>(_cpdatas.size()) - 1, 0);
}

// Mind the parameters: the right end comes first, and it is included in the range. Chapters with
// equal SortIDs keep the order in which they were loaded.
auto StartPanel_EventPanel::QuickSort(std::vector<m_cpdata>& dataArray, int right, int left) -> std::vector<m_cpdata>& {
    const auto sortId = [](const m_cpdata& entry) { return entry.cpdata->SortID; };
    if (left < right) std::ranges::stable_sort(dataArray.begin() + left, dataArray.begin() + right + 1, {}, sortId);
    return dataArray;
}

void StartPanel_EventPanel::initCpIcon() {
    // The exchange empties the list before the old posters are destroyed, so _icons never holds
    // one that is gone.
    for (const IconRef& icon : std::exchange(_icons, {})) icon->Owner().DestroyNow();
    for (const auto& [cpId, cpdata] : _cpdatas) {
        // A chapter with SortID 0 gets no poster, so it cannot be selected here; asking for it
        // falls back to the first poster.
        if (cpdata->SortID == 0) continue;
        const Ref<Object> icon = Instantiate(iconTemplate, {.parent = sr->Content()->Owner()});
        _icons.emplace_back(icon->GetComponent<StartPanel_EventPanel_Cpicon>())->Init(cpId, *cpdata);
    }
}

StartPanel_EventPanel::IconRef StartPanel_EventPanel::FindIcon(int cpid) const {
    const auto found = std::ranges::find_if(_icons, [cpid](const IconRef& icon) { return icon->CPID() == cpid; });
    return found == _icons.end() ? nullptr : *found;
}

void StartPanel_EventPanel::MoveToCpID(int cpid) {
    StartRoutine(_moveToCpId(cpid));
}

Routine StartPanel_EventPanel::_moveToCpId(int cpid) {
    co_await NextFrame();  // The layout has placed the posters by then.
    // An id without a poster, such as a saved chapter that is no longer listed, becomes the first
    // poster's id. The row must hold at least one.
    if (!FindIcon(cpid)) cpid = _icons.at(0)->CPID();
    // The strip is rebuilt only when the chapter changes, so a swipe that springs back keeps the
    // level selected on it.
    if (std::exchange(currentCPId, cpid) != cpid) _levelPanel->InitForMenu(cpid, false, true, true);

    // A new swipe may come before the last scroll has ended, and two would pull the row to
    // different places.
    _scroll.Kill();
    _scroll = ScrollTo(*sr, CalculationScrollRect(cpid), kScrollSeconds);

    const std::string& name = FindIcon(cpid)->CpData().ChapterName;
    // Chapters with any other name leave the background in the colour it has.
    if (name == "FPP1") SetBgColor("BA0E1FFF");
    if (name == "FPP2") SetBgColor("F2940CFF");

    for (const IconRef& icon : _icons) {
        if (icon->CPID() == cpid) {
            icon->OnSelect();
        } else {
            icon->UnSelect();
        }
    }
}

float StartPanel_EventPanel::CalculationScrollRect(int cpid) const {
    const IconRef icon = FindIcon(cpid);
    return icon ? CentringPosition(*sr, icon->Owner()) : 0.0f;
}

void StartPanel_EventPanel::SetBgColor(const std::string& hexColor) {
    tween::Tint(*Bg, HexToColor(hexColor), kMenuFadeSeconds);
}

Color StartPanel_EventPanel::HexToColor(const std::string& hex) {
    // The digits are passed without the leading sign, which is added here.
    return Color::FromHex("#" + hex).value();
}

// The distance is press minus release: a finger that goes from x 500 to 300 gives 200, and a
// positive value looks for posters to the right of the current one.
void StartPanel_EventPanel::OnScrollUp(float x_dr) {
    // A swipe of less than 30 either way scrolls the current poster back to the middle.
    if (std::abs(x_dr) < kShortestSwipe) return MoveToCpID(currentCPId);

    const float currentX = FindIcon(currentCPId)->Owner().Position().x;
    int target = currentCPId;
    float least = std::numeric_limits<float>::max();
    for (const IconRef& icon : _icons) {
        const Vec3 position = icon->Owner().Position();
        const bool isAhead = (position.x - currentX) * x_dr > 0.0f;
        // Of the posters on the swiped side, the one nearest the anchor wins, so a long drag can
        // pass several at once. At the end of the row none lies ahead and the target stays as it
        // was, without a sound.
        const float distance = Distance(position, _AnchorPoint->Position());
        if (isAhead && distance < least) {
            least = distance;
            target = icon->CPID();
        }
    }
    if (target != currentCPId) App::Resource().CreateWithAudio("Dash");
    MoveToCpID(target);
}

void StartPanel_EventPanel::OnEnterBtnClick() {
    ArchiveManager& archive = App::Archive();
    const Data::ChapterLevelData& level = _levelPanel->CurrentSeleLevel();
    // Saved before the level loads, so that Init can return to this chapter when the page is next
    // built.
    archive.SetLastSelectChapterActivity(_levelPanel->CpId());
    archive.SetLastSelectLevelActivity(level.LevelID);
    App::Scene().LoadGame({this, &StartPanel_EventPanel::OnComplete}, _levelPanel->CpId(), level.BigLevelID,
                          archive.LastSelectRole(), archive.LastSelectTrail(), false, true);
}

void StartPanel_EventPanel::OnComplete(BattleResult br, Action<> cb) {
    FollowStartAnswer(*this, br, std::move(cb), _levelPanel->CpId(), _levelPanel->CurrentSeleLevel().BigLevelID);
}

void StartPanel_EventPanel_TouchPad::OnPointerUp(const Pointer& pointer) {
    // Only the horizontal distance between press and release counts; a plain tap gives about 0 and
    // so just recentres the current poster.
    Owner().GetComponentInParents<StartPanel_EventPanel>()->OnScrollUp(pointer.pressPosition.x - pointer.position.x);
}
