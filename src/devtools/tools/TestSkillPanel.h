#pragma once

#include "data/tables/GameData.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// A button of the skill picker, which gives the ball its skill and goes away.
class TestSkillBtnPrefab : public engine::Component {
public:
    static void Describe(engine::Fields<TestSkillBtnPrefab>& fields);

    void Init(const Vexa::Data::SkillData& data);
    void OnBtnClick();

private:
    engine::Ref<engine::Text> SkillName;
    Vexa::Data::SkillData skillData;
};

// The skill picker: a button for every skill that the ball lacks as the level starts.
class TestSkillPanel : public engine::Component {
public:
    static void Describe(engine::Fields<TestSkillPanel>& fields);

private:
    void OnStart() override { StartRoutine(ListSkills()); }

    engine::Routine ListSkills();

    engine::Ref<TestSkillBtnPrefab> skillBtn;  // inactive
    engine::Ref<engine::Object> skillGroup;
};
