/*
 * Builds a row of points from a chapter's level table, keeps one of them selected and scrolls it
 * to the middle. The Init variants first go through Rebuild, which fills levels and PointDic;
 * selecting and scrolling then find their point by key. Scrolls that must measure the row run as
 * routines and wait a frame first. TargetId links one move to the next, because a flick looks for
 * markers above or below it.
 */
#include "screens/menu/strip/CommonLevelPanel.h"

#include <algorithm>
#include <limits>

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/statistics/BigLevelStatistics.h"
#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "screens/menu/CentredRow.h"
#include "screens/menu/MenuFades.h"
#include "screens/menu/strip/CommonLevelPanel_Point.h"
#include "screens/menu/strip/MiddleLayer_LevelData.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr int kFirstLevel = 1;
// Marker keys begin at 1001, so a range from here up leaves out the dots as long as level ids stay
// at 1000 or less.
constexpr int kFirstMarker = CommonLevelPanel::BigLevelOffset + 1;
constexpr int kLastMarker = std::numeric_limits<int>::max();

constexpr float kScrollSeconds = 0.3f;
constexpr float kRewindSeconds = 0.3f;
constexpr float kSecondsAsPanel = 1.0f;

}  // namespace

void CommonLevelPanel::Describe(Fields<CommonLevelPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("PanelBg", &CommonLevelPanel::PanelBg)
        .Add("eventMask", &CommonLevelPanel::eventMask)
        .Add("mScrollRect", &CommonLevelPanel::mScrollRect)
        .Add("markerTemplate", &CommonLevelPanel::markerTemplate)
        .Add("dotTemplate", &CommonLevelPanel::dotTemplate)
        .Add("mGroup", &CommonLevelPanel::mGroup)
        .Add("MaskPanel", &CommonLevelPanel::MaskPanel)
        .Method("OnScrollChange", &CommonLevelPanel::OnScrollChange);
}

Ref<CommonLevelPanel> CommonLevelPanel::CreateIn(Object& parent) {
    const Ref<Object> strip = App::Resource().Create(ResourceManager::Types::UI, "CommonLevel");
    strip->SetParent(parent, Keep::LocalPose);
    return strip->GetComponent<CommonLevelPanel>();
}

void CommonLevelPanel::Init(int cp, bool dark, bool useAnim, int moveTargetLevelId, bool isUseAnim, float WaitTime,
                            bool isActivity) {
    isMainScene = true;
    Rebuild(cp, dark, isActivity);
    const Tween fade = FadeIn(Group());
    if (!useAnim) fade.Complete();

    if (moveTargetLevelId != kNoKey) return MoveToTargetID(moveTargetLevelId, false, isUseAnim, WaitTime);
    const int key = MenuTargetKey();
    if (!PointDic.contains(key)) return;
    Select(key);  // The start button must not find the last chapter's level selected, even for a frame.
    MoveToTargetID(key, false, false, 0.0f);
}

void CommonLevelPanel::InitForMenu(int cp, bool dark, bool useAnim, bool isActivity) {
    Init(cp, dark, useAnim, kNoKey, false, 0.0f, isActivity);
}

void CommonLevelPanel::Init(int cp, int currentLevelId, bool dark, bool /*isVictory*/, bool isActivity) {
    // Set before the rebuild, because the dots choose their icons while it runs, and
    // CheckPointLater compares with TargetId when IsInGame is set.
    TargetId = currentLevelId;
    RebuildInLevel(cp, dark, isActivity);
    Select(currentLevelId);
    StartRoutine(InitScrollRect(currentLevelId));
}

void CommonLevelPanel::Init(int cp, int BigLevelId, bool dark, bool isActivity) {
    RebuildInLevel(cp, dark, isActivity);
    const int key = BigLevelId + BigLevelOffset;
    if (!PointDic.contains(key)) return Log::Error("程序出错1,没有找到对应的大关卡ID");
    if (!PointDic.at(key).As<CommonLevelPanel_CheckPoint>()) return Log::Error("程序出错2,没有找到对应的大关卡Prefab");
    Select(key);
    StartRoutine(InitScrollRect(key));
}

void CommonLevelPanel::RebuildInLevel(int cp, bool dark, bool isActivity) {
    // With this off, OnScrollChange does nothing, so scrolling to a dot cannot hand the selection
    // to the nearest marker.
    isMainScene = false;
    eventMask->SetActive(true);
    SetInteractable(false);
    mScrollRect->SetHorizontal(false);
    Rebuild(cp, dark, isActivity);
}

void CommonLevelPanel::Rebuild(int cp, bool dark, bool isActivity) {
    Owner().SetActive(true);
    // Moves that are under way aim at points that are about to go.
    StopAllRoutines();
    scrollTweener.Kill();
    // PointDic is emptied before the first point goes, so a lookup during the destruction cannot
    // find a dead one. The old map lives until the loop ends.
    for (const auto& [key, point] : std::exchange(PointDic, {})) point->Owner().DestroyNow();

    // The chapter, the activity flag and levels must be in place before any point is added: each
    // point's Init picks its icon through IsClearance, IsLookLevel or CheckPointLater, which read
    // them.
    _cpId = cp;
    IsDark = dark;
    isActivity_ = isActivity;
    levels = App::Archive().GetVaildChapterAndLevel(isActivity)[cp];

    for (const Data::ChapterLevelData& level : App::Data().LoadChapterLevelList(cp)) {
        // The marker is added just before the dot of the same level. A big level 2 with levels 4,
        // 5 and 6 gives the keys 1002, 4, 5, 6 in that order.
        if (MiddleLayer_LevelData::IsCheckPoint(level, cp)) {
            AddPoint(markerTemplate, level.BigLevelID + BigLevelOffset).Init(level, dark, cp, isActivity);
        }
        AddPoint(dotTemplate, level.LevelID).Init(level, dark, cp, isActivity);
    }
    // An unseen marker ends the row, so that both its ends are as wide.
    AddPoint(markerTemplate, kNoKey).GetComponent<CommonLevelPanel_CheckPoint>()->HidePoint();
    PadRowEnds(*mScrollRect);
}

// The key must be unused: a second point under it would replace the entry, and the next Rebuild,
// which destroys only what PointDic holds, would miss the first.
CommonLevelPanel_Point& CommonLevelPanel::AddPoint(const Template& kind, int key) {
    return *(PointDic[key] = Instantiate(kind, {.parent = mGroup})->GetComponent<CommonLevelPanel_Point>());
}

bool CommonLevelPanel::IsClearance(int levelId) const {
    return std::ranges::find(levels, levelId) != levels.end();
}

bool CommonLevelPanel::IsLookLevel(int levelId) const {
    return App::Archive().IsInAttainChapterAndLevel(_cpId, levelId, isActivity_);
}

bool CommonLevelPanel::CheckPointLater(int levelId) const {
    // In the menu, when the newest big level starts at level 4, levels 4 and up answer true and 1
    // to 3 false.
    return levelId >= (IsInGame ? TargetId : NewestCheckPoint());
}

int CommonLevelPanel::GetTargetIndex(int cpID, int levelId) const {
    const Data::ChapterLevelData* level = App::Data().LoadChapterLevel(cpID, levelId);
    return level ? level->BigLevelID + BigLevelOffset : kNoKey;
}

bool CommonLevelPanel::CheckCpOver(int cpID) const {
    if (!App::Data().HasChapter(cpID)) return false;
    const auto isComplete = [cpID](const Data::ChapterLevelData& level) {
        return App::Archive().IsBigLevelComplete(cpID, level.BigLevelID);
    };
    const std::vector<Data::ChapterLevelData>& all = App::Data().LoadChapterLevelList(cpID);
    // The check for an empty list is needed because all_of is true of no levels, which would make
    // an empty chapter count as finished.
    return !all.empty() && std::ranges::all_of(all, isComplete);
}

int CommonLevelPanel::NewestCheckPoint() const {
    // Level 1 stands in when no big level can be selected yet. Taking the maximum makes the result
    // independent of the table's order.
    int newest = kFirstLevel;
    for (const Data::ChapterLevelData& level : App::Data().LoadChapterLevelList(_cpId)) {
        if (IsClearance(level.LevelID) && MiddleLayer_LevelData::IsCheckPoint(level, _cpId)) {
            newest = std::max(newest, level.LevelID);
        }
    }
    return newest;
}

// The newest big level, unless the player has just walked out of another.
int CommonLevelPanel::MenuTargetKey() const {
    const ArchiveManager& archive = App::Archive();
    int remembered = kNoKey;
    if (App::UI().MainPanelData_().DontMoveMainPanelLevel) {
        if (!App::Battle().IsAcivity()) {
            remembered = GetTargetIndex(_cpId, archive.LastSelectLevel());
        } else if (_cpId == archive.LastSelectChapterActivity()) {
            remembered = GetTargetIndex(_cpId, archive.LastSelectLevelActivity());
        }
    }
    // The remembered key is also kNoKey when this chapter lacks the last level, and then the
    // newest big level is used as well.
    return remembered != kNoKey ? remembered : GetTargetIndex(_cpId, NewestCheckPoint());
}

std::optional<int> CommonLevelPanel::NearestMarker(int lowestKey, int highestKey) const {
    std::optional<int> nearest;
    float least = std::numeric_limits<float>::max();
    for (const auto& [key, point] : PointDic) {
        // The lower bound is raised to the first marker because TargetId may be a dot's key: a
        // flick from 5 asks for keys from 6 up, which would let dots in.
        if (key < std::max(lowestKey, kFirstMarker) || key > highestKey) continue;
        const float distance = Distance(point->Owner().Position(), PanelBg->Owner().Position());
        // The strict comparison settles a tie for the lower key, since the map is walked in key
        // order.
        if (distance < least && IsClearance(point->LevelData().LevelID)) {
            least = distance;
            nearest = key;
        }
    }
    return nearest;
}

void CommonLevelPanel::Select(int key) {
    // All real points are reset first, so no earlier selection stays visible. A key without a
    // point leaves nothing marked, but CurrentSeleLevel keeps its last value.
    for (const auto& [other, point] : PointDic) {
        if (other != kNoKey) point->OnUnSelected();
    }
    if (PointDic.contains(key)) PointDic.at(key)->OnSelected();
}

void CommonLevelPanel::OnScrollUp(std::optional<Vec2> startPoint) {
    int target = kFirstMarker;
    if (!levels.empty()) {
        // Travel to the left is negative and looks only at higher keys. From 1003 such a flick
        // takes the nearest selectable marker from 1004 up, or returns to 1003 when there is none.
        // Without a start point the nearest of all markers wins.
        const float travel = startPoint ? Input::PointerPosition().x - startPoint->x : 0.0f;
        std::optional<int> found;
        if (!startPoint) found = NearestMarker(kFirstMarker, kLastMarker);
        if (travel < 0.0f) found = NearestMarker(TargetId + 1, kLastMarker);
        if (travel > 0.0f) found = NearestMarker(kFirstMarker, TargetId - 1);
        target = found.value_or(TargetId);
    }
    MoveToTargetID(target, false, true, 0.0f);
}

void CommonLevelPanel::OnScrollChange() {
    if (!isMainScene) return;
    if (const std::optional<int> nearest = NearestMarker(kFirstMarker, kLastMarker)) Select(*nearest);
}

float CommonLevelPanel::CalculationScrollRect(int target) {
    // The row is padded again because Rebuild may have done it before the strip had its width, and
    // the position below depends on it.
    PadRowEnds(*mScrollRect);
    const auto point = PointDic.find(target);
    // The first dot shares the first marker's place at the start.
    if (point == PointDic.end() || point->second->LevelData().LevelID == kFirstLevel) return 0.0f;
    return CentringPosition(*mScrollRect, point->second->Owner());
}

Routine CommonLevelPanel::InitScrollRect(int key) {
    // A fade still running on the group would overwrite the zero alpha and show the strip before
    // it has been scrolled into place.
    tween::Kill(Group());
    Group().SetAlpha(0.0f);
    co_await NextFrame();  // The screen that holds the strip has given it its width by then.
    mScrollRect->SetHorizontalPosition(CalculationScrollRect(key));
    FadeTo(Group(), 1.0f);
}

void CommonLevelPanel::MoveToTargetID(int targetKey, bool isVictoryPanel, bool isUseAnim, float waitTime) {
    StartRoutine(MoveTotarget(targetKey, isVictoryPanel, isUseAnim, waitTime));
}

Routine CommonLevelPanel::MoveTotarget(int targetKey, bool isVictoryPanel, bool isUseAnim, float waitTime) {
    // Touches are off only until the scroll has been started, not until it arrives. Without
    // animation waitTime is ignored, but the one frame's wait remains.
    SetInteractable(false);
    if (isUseAnim) co_await RealSeconds(waitTime);
    co_await NextFrame();

    TargetId = targetKey;
    // The earlier scroll is ended before the new one starts, so that two tweens never drive the
    // same position.
    scrollTweener.Complete();
    scrollTweener = ScrollTo(*mScrollRect, CalculationScrollRect(targetKey), isUseAnim ? kScrollSeconds : 0.0f);
    Select(targetKey);
    if (isVictoryPanel && PointDic.contains(targetKey)) {
        scrollTweener.OnComplete({PointDic.at(targetKey).Get(), &CommonLevelPanel_Point::ShowLight});
    }
    SetInteractable(true);
}

Routine CommonLevelPanel::ReStartAnim() {
    MoveToTargetID(App::Battle().BigLevelId() + BigLevelOffset, false, true, 0.0f);
    const Data::BigLevelStatistics& attempt = App::Battle().BigLevelStatistics();
    const int first = attempt.Levels.at(0).LevelID;
    // The time is shared among the dots to put out: a LastLevelIndex of 3 gives 0.1 seconds each.
    // The lower limit of 1 avoids a division by zero on the first level.
    const float step = kRewindSeconds / static_cast<float>(std::max(attempt.LastLevelIndex, 1));
    // Runs from the current level down and leaves the first one lit: 7, 6, 5 when the big level
    // starts at 4. The ids between must all have dots, since at() throws for a missing key.
    for (int level = App::Battle().LevelId(); level > first; --level) {
        PointDic.at(level)->Gray();
        co_await RealSeconds(step);
    }
}

void CommonLevelPanel::OnLateEnter() {
    UIPanel::OnLateEnter();
    PanelBg->Owner().SetActive(true);
    // Reopens on the big level of the marker selected last, through the overload that takes a big
    // level's id.
    if (App::Data().HasChapter(_cpId)) Init(_cpId, _currentSeleLevel.BigLevelID, IsDark, true);
    CallAfter(kSecondsAsPanel, {this, [] { App::UI().HideTopPanel(true); }});
}
