/*
 * Draws the markers and dots of a level strip. Each point keeps its level's row and picks a sprite
 * from what the strip, the archive and the running battle say about it. A marker works this out
 * again when deselected, while a dot only hides its arrow. Points look the strip up among their
 * parents, so they must be placed under it before Init.
 */
#include "screens/menu/strip/CommonLevelPanel_Point.h"

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "screens/menu/strip/CommonLevelPanel.h"
#include "screens/menu/strip/MiddleLayer_LevelData.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

void CommonLevelPanel_Point::Init(const Data::ChapterLevelData& data_, bool /*isDark*/, int cpId, bool isActivity) {
    _levelData = data_;
    cpId_ = cpId;
    IsActivity = isActivity;
}

CommonLevelPanel& CommonLevelPanel_Point::Strip() const {
    return *Owner().GetComponentInParents<CommonLevelPanel>();
}

bool CommonLevelPanel_Point::IsBeingPlayed() const {
    return App::Battle().IsGameStart() && App::Battle().LevelId() == _levelData.LevelID;
}

void CommonLevelPanel_CheckPoint::Describe(Fields<CommonLevelPanel_CheckPoint>& fields) {
    fields.Add("levelName", &CommonLevelPanel_CheckPoint::levelName)
        .Add("Bg", &CommonLevelPanel_CheckPoint::Bg)
        .Add("lock_", &CommonLevelPanel_CheckPoint::lock_)
        .Add("passed_", &CommonLevelPanel_CheckPoint::passed_)
        .Add("selected_", &CommonLevelPanel_CheckPoint::selected_);
}

void CommonLevelPanel_CheckPoint::Init(const Data::ChapterLevelData& data_, bool isDark, int cpId, bool isActivity) {
    CommonLevelPanel_Point::Init(data_, isDark, cpId, isActivity);
    // Pads to two digits: big level 3 reads 03, and 12 stays 12.
    levelName->SetText(fmt::format("{:02}", data_.BigLevelID));
    InitCheckPointIcon();
}

bool CommonLevelPanel_CheckPoint::IsValid() const {
    return App::Archive().IsInVaildChapterAndLevel(cpId_, _levelData.LevelID, IsActivity);
}

void CommonLevelPanel_CheckPoint::InitCheckPointIcon() {
    // The order matters: a selectable level gets the passed sprite even during its own battle.
    // Gray then shows one being played as selected and one merely valid as passed.
    if (Strip().IsClearance(_levelData.LevelID)) {
        Bg->SetSprite(passed_);
    } else if (IsBeingPlayed() || IsValid()) {
        Gray();
    } else {
        Bg->SetSprite(lock_);
        levelName->SetAlpha(kLockedAlpha);
    }
}

void CommonLevelPanel_CheckPoint::OnSelected() {
    // A marker that is not valid keeps its lock, yet its level still becomes the strip's current
    // one.
    Bg->SetSprite(IsValid() ? selected_ : lock_);
    Strip().SetCurrentSeletedLevel(_levelData);
}

void CommonLevelPanel_CheckPoint::ShowLight() {
    Bg->SetSprite(selected_);
}

void CommonLevelPanel_CheckPoint::Gray() {
    Bg->SetSprite(IsBeingPlayed() ? selected_ : passed_);
}

void CommonLevelPanel_CheckPoint::HidePoint() {
    // With this id IsClearance finds no match, so a click does nothing. The object itself stays
    // active and keeps its width in the row.
    _levelData = {.LevelID = MiddleLayer_LevelData::kNoLevel};
    CanvasGroup& group = *Owner().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksTouches(false);
}

void CommonLevelPanel_CheckPoint::OnBtnClick() {
    CommonLevelPanel& strip = Strip();
    if (!strip.IsClearance(_levelData.LevelID)) return;
    if (strip.CurrentSeleLevel().LevelID != _levelData.LevelID) {
        strip.MoveToTargetID(_levelData.BigLevelID + CommonLevelPanel::BigLevelOffset, false, true, 0.0f);
    }
    // Lit at once, since the move selects the marker a frame later at the earliest. A tap on the
    // current marker starts no move.
    ShowLight();
}

void CommonLevelPanel_LevelPoint::Describe(Fields<CommonLevelPanel_LevelPoint>& fields) {
    fields.Add("failed", &CommonLevelPanel_LevelPoint::failed)
        .Add("locked", &CommonLevelPanel_LevelPoint::locked)
        .Add("won", &CommonLevelPanel_LevelPoint::won)
        .Add("icon", &CommonLevelPanel_LevelPoint::icon)
        .Add("Arrow", &CommonLevelPanel_LevelPoint::Arrow);
}

void CommonLevelPanel_LevelPoint::Init(const Data::ChapterLevelData& data_, bool isDark, int cpId, bool isActivity) {
    CommonLevelPanel_Point::Init(data_, isDark, cpId, isActivity);
    InitCheckPointIcon();
}

void CommonLevelPanel_LevelPoint::InitCheckPointIcon() {
    const int level = _levelData.LevelID;
    if (!Strip().IsLookLevel(level)) return icon->SetSprite(IsBeingPlayed() ? won : locked);

    const bool isBehindBattle = App::Battle().IsGameStart() && App::Battle().LevelId() >= level;
    // During a battle at level 6, entered levels up to 6 count as won. In the menu, with the
    // newest big level starting at 4, an entered level 5 shows as failed until its big level is
    // complete.
    const bool isWon = !Strip().CheckPointLater(level) || isBehindBattle ||
                       App::Archive().IsBigLevelComplete(cpId_, _levelData.BigLevelID);
    icon->SetSprite(isWon ? won : failed);
}

void CommonLevelPanel_LevelPoint::ShowLight() {
    icon->SetSprite(won);
    Arrow->SetActive(true);
}

void CommonLevelPanel_LevelPoint::Gray() {
    // Only the icon changes here; the arrow stays until OnUnSelected hides it.
    icon->SetSprite(Strip().IsClearance(_levelData.LevelID) ? failed : locked);
}
