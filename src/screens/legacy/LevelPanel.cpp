/*
 * Builds a row for each level of the chapter when the panel is created, and scrolls the list to
 * the top one frame after a late entry. A row reads the archive in its Init, so it shows the
 * progress of that moment.
 */
#include "screens/legacy/LevelPanel.h"

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

void LevelPanel::Describe(Fields<LevelPanel>& fields) {
    fields.Inherit<UIPanel>()
        .Add("scroll", &LevelPanel::scroll)
        .Add("btnPrefab_", &LevelPanel::btnPrefab_)
        .Add("ChapterTabId", &LevelPanel::ChapterTabId)
        .Method("OnQuitBtnClick", &LevelPanel::OnQuitBtnClick)
        .Method("TestLevelBtn", &LevelPanel::TestLevelBtn);
}

void LevelPanel::OnCreate() {
    for (const Data::ChapterLevelData& level : App::Data().LoadChapterLevelList(ChapterTabId)) {
        // The map and the rows keep pointers to these entries, so the loaded list has to outlive
        // them. The entry must be in the map before LevelBtnInit looks it up, since at() throws on
        // a missing id.
        levelDic[level.LevelID] = &level;
        LevelBtnInit(*Instantiate(btnPrefab_, {.parent = scroll->Content()->Owner()}), level.LevelID - 1);
    }
}

void LevelPanel::LevelBtnInit(Object& row, int index) {
    // The index counts from 0 and the ids from 1: index 3 is level 4.
    row.GetComponent<LevelPanel_Btn>()->Init(*levelDic.at(index + 1), ChapterTabId);
}

void LevelPanel::OnLateEnter() {
    StartRoutine(ScrollToTop());
}

Routine LevelPanel::ScrollToTop() {
    co_await NextFrame();
    scroll->SetVerticalPosition(1.0f);
}

void LevelPanel::OnQuitBtnClick() {
    App::UI().ShowAndHideTopPanel("StartPanel", true);
}

void LevelPanel_Btn::Describe(Fields<LevelPanel_Btn>& fields) {
    fields.Add("levelName_", &LevelPanel_Btn::levelName_)
        .Add("bg_", &LevelPanel_Btn::bg_)
        .Add("LevelOver", &LevelPanel_Btn::LevelOver)
        .Method("OnBtnClick", &LevelPanel_Btn::OnBtnClick);
}

void LevelPanel_Btn::Init(const Data::ChapterLevelData& level, int chapterId) {
    Owner().SetActive(true);
    levelInfo_ = &level;
    levelName_->SetText(std::to_string(chapterId) + "-" + std::to_string(level.LevelID));

    const bool isEarlierChapter = chapterId < App::Archive().LastSelectChapter();
    const int nextLevel = App::Archive().LastSelectLevel() + 1;
    // With level 3 as the last one in the current chapter, 1 to 3 count as cleared, 4 is next and
    // 5 is locked. Level 1 is open whatever the archive holds, and an earlier chapter is open and
    // cleared throughout.
    const bool isOpen = isEarlierChapter || level.LevelID <= nextLevel || level.LevelID == 1;
    bg_->Owner().SetActive(!isOpen);
    LevelOver->SetActive(isEarlierChapter || (isOpen && level.LevelID != nextLevel));
    GetComponent<Button>()->SetInteractable(isOpen);
}
