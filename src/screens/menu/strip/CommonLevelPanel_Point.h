// The points of a level strip.
#pragma once

#include "data/tables/GameData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class CommonLevelPanel;

namespace engine {
class Image;
class Text;
}  // namespace engine

// Stands for one level, and shows how far the player has got with it.
class CommonLevelPanel_Point : public engine::Component {
public:
    virtual void Init(const Vexa::Data::ChapterLevelData& data_, bool isDark, int cpId, bool isActivity);
    virtual void OnUnSelected() {}
    virtual void OnSelected() {}
    virtual void ShowLight() {}
    virtual void Gray() {}

    const Vexa::Data::ChapterLevelData& LevelData() const { return _levelData; }

protected:
    CommonLevelPanel& Strip() const;
    // Whether a running battle is at this level.
    bool IsBeingPlayed() const;

    Vexa::Data::ChapterLevelData _levelData;
    int cpId_ = 0;
    bool IsActivity = false;
};

// The numbered marker of a big level. It stands for the big level's first level.
class CommonLevelPanel_CheckPoint : public CommonLevelPanel_Point {
public:
    static void Describe(engine::Fields<CommonLevelPanel_CheckPoint>& fields);

    void Init(const Vexa::Data::ChapterLevelData& data_, bool isDark, int cpId, bool isActivity) override;
    void OnUnSelected() override { InitCheckPointIcon(); }
    void OnSelected() override;
    void ShowLight() override;
    void Gray() override;

    void InitCheckPointIcon();
    // Makes it a marker of no level, which only takes up room.
    void HidePoint();
    void OnBtnClick();

private:
    bool IsValid() const;

    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::Image> Bg;
    engine::Sprite lock_;
    engine::Sprite passed_;
    engine::Sprite selected_;
};

// The dot of one level.
class CommonLevelPanel_LevelPoint : public CommonLevelPanel_Point {
public:
    static void Describe(engine::Fields<CommonLevelPanel_LevelPoint>& fields);

    void Init(const Vexa::Data::ChapterLevelData& data_, bool isDark, int cpId, bool isActivity) override;
    void OnUnSelected() override { Arrow->SetActive(false); }
    void OnSelected() override { ShowLight(); }
    void ShowLight() override;
    void Gray() override;

    void InitCheckPointIcon();

private:
    engine::Sprite failed;
    engine::Sprite locked;
    engine::Sprite won;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Object> Arrow;
};
