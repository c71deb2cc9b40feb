#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/tables/GameData.h"
#include "engine/scene/Template.h"
#include "framework/ui/UIPanel.h"

class CommonLevelPanel_Point;

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

// A strip of one chapter's levels: for each big level a numbered marker, followed by a dot for each of its levels.
// In the menu the player taps or flicks a marker into the middle, and that is the big level to start. The pause and
// victory screens use it to show where the player is.
//
// Its points go by keys: a dot by its level's id, and a marker by its big level's id plus BigLevelOffset.
class CommonLevelPanel : public Vexa::UI::UIPanel {
public:
    static constexpr int BigLevelOffset = 1000;
    // As a target, it leaves the choice to the strip.
    static constexpr int kNoKey = -1;

    static void Describe(engine::Fields<CommonLevelPanel>& fields);

    // A new strip, as wide as its parent. It stays invisible until one of the Inits has run.
    static engine::Ref<CommonLevelPanel> CreateIn(engine::Object& parent);

    // For the menu. `useAnim` fades the strip in; the next three describe the move to a given key.
    void Init(int cp, bool dark, bool useAnim, int moveTargetLevelId, bool isUseAnim, float WaitTime, bool isActivity);
    // The same, resting on the big level that the player most likely wants.
    void InitForMenu(int cp, bool dark, bool useAnim, bool isActivity);
    // In a level: points at that level's dot.
    void Init(int cp, int currentLevelId, bool dark, bool isVictory, bool isActivity);
    // After a victory: lights that big level's marker.
    void Init(int cp, int BigLevelId, bool dark, bool isActivity);

    int CpId() const { return _cpId; }
    // The level of the marker that was selected last.
    const Vexa::Data::ChapterLevelData& CurrentSeleLevel() const { return _currentSeleLevel; }
    void SetCurrentSeletedLevel(const Vexa::Data::ChapterLevelData& levelData) { _currentSeleLevel = levelData; }

    // With `isVictoryPanel`, the point lights up on arrival.
    void MoveToTargetID(int targetKey, bool isVictoryPanel, bool isUseAnim, float waitTime);
    void EnterTargetLevel(int dicKey) { MoveToTargetID(dicKey, true, true, 0.0f); }
    // Goes back to the start of the battle's big level, putting out its dots on the way.
    engine::Routine ReStartAnim();
    void SetInGamePanel(bool isInGame) { IsInGame = isInGame; }
    void SetMask(bool isMask) { MaskPanel->SetActive(isMask); }

    // The finger has let go: `startPoint` is where a flick began, and none after a tap or a slow drag.
    void OnScrollUp(std::optional<engine::Vec2> startPoint);
    void OnScrollChange();

    // Whether the level can be selected, and whether it has ever been entered.
    bool IsClearance(int levelId) const;
    bool IsLookLevel(int levelId) const;
    // Whether the level lies in the big level that the player has got to, or beyond.
    bool CheckPointLater(int levelId) const;
    // The key of the level's marker, or kNoKey when the chapter lacks the level.
    int GetTargetIndex(int cpID, int levelId) const;
    bool CheckCpOver(int cpID) const;

    void OnLateEnter() override;

private:
    void Rebuild(int cp, bool dark, bool isActivity);
    void RebuildInLevel(int cp, bool dark, bool isActivity);
    CommonLevelPanel_Point& AddPoint(const engine::Template& kind, int key);

    int NewestCheckPoint() const;
    int MenuTargetKey() const;
    // Among the markers that can be selected and whose keys lie in the range.
    std::optional<int> NearestMarker(int lowestKey, int highestKey) const;
    void Select(int key);

    float CalculationScrollRect(int target);
    engine::Routine InitScrollRect(int key);
    engine::Routine MoveTotarget(int targetKey, bool isVictoryPanel, bool isUseAnim, float waitTime);

    engine::Ref<engine::Image> PanelBg;  // its middle is the strip's
    engine::Ref<engine::Object> eventMask;
    engine::Ref<engine::ScrollView> mScrollRect;
    engine::Template markerTemplate;
    engine::Template dotTemplate;
    engine::Ref<engine::Object> mGroup;
    engine::Ref<engine::Object> MaskPanel;

    int _cpId = 0;
    bool IsDark = false;
    bool isActivity_ = false;
    bool IsInGame = false;
    bool isMainScene = false;
    Vexa::Data::ChapterLevelData _currentSeleLevel;
    std::map<int, engine::Ref<CommonLevelPanel_Point>> PointDic;
    std::vector<int> levels;  // those of the chapter that can be selected
    engine::Tween scrollTweener;
    int TargetId = 0;  // the key moved to last, from which a flick counts
};
