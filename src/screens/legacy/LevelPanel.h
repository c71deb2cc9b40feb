// The older list of a chapter's levels. The home page's strip has replaced it.
#pragma once

#include <map>

#include "data/tables/GameData.h"
#include "engine/scene/Template.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

// A row for each level of one chapter, which only shows how far the player has come.
class LevelPanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<int> {
public:
    static void Describe(engine::Fields<LevelPanel>& fields);

    using UIPanel::Initialize;
    void Initialize(int /*tabId*/) override {}
    void OnLateEnter() override;

    void LevelBtnInit(engine::Object& row, int index);
    void OnQuitBtnClick();
    void TestLevelBtn() {}

private:
    void OnCreate() override;

    engine::Routine ScrollToTop();

    engine::Ref<engine::ScrollView> scroll;
    engine::Template btnPrefab_;
    int ChapterTabId = 1;
    std::map<int, const Vexa::Data::ChapterLevelData*> levelDic;  // by level id
};

// A level in that list: cleared, next or locked.
class LevelPanel_Btn : public engine::Component {
public:
    static void Describe(engine::Fields<LevelPanel_Btn>& fields);

    void Init(const Vexa::Data::ChapterLevelData& level, int chapterId);
    const Vexa::Data::ChapterLevelData* LevelInfo() const { return levelInfo_; }
    void OnBtnClick() {}

private:
    engine::Ref<engine::Text> levelName_;
    engine::Ref<engine::Image> bg_;         // covers a locked level
    engine::Ref<engine::Object> LevelOver;  // marks a cleared one
    const Vexa::Data::ChapterLevelData* levelInfo_ = nullptr;
};
