/*
 * Fills a panel with buttons that add skills to the ball. ListSkills waits until the level is
 * playing, then copies skillBtn for each skill not yet held and passes the data to Init. A click
 * later hands that skill's ResourceName to AddSkill.
 */
#include "devtools/tools/TestSkillPanel.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/player/PlayerSystem.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/App.h"

using namespace engine;
using namespace Vexa;

namespace {

// Looked up afresh on each call, and usable only once the level has made its ball.
Player::RoleController& Ball() {
    return *App::Battle().playerSystem()->role();
}

}  // namespace

void TestSkillBtnPrefab::Describe(Fields<TestSkillBtnPrefab>& fields) {
    fields.Add("SkillName", &TestSkillBtnPrefab::SkillName).Method("OnBtnClick", &TestSkillBtnPrefab::OnBtnClick);
}

void TestSkillBtnPrefab::Init(const Data::SkillData& data) {
    skillData = data;
    SkillName->SetText(data.Name);
    Owner().SetName(data.ResourceName);
    // Shown last, when the text and name are already set.
    Owner().SetActive(true);
}

void TestSkillBtnPrefab::OnBtnClick() {
    Ball().AddSkill(skillData.ResourceName);
    Owner().SetActive(false);
}

void TestSkillPanel::Describe(Fields<TestSkillPanel>& fields) {
    fields.Add("skillBtn", &TestSkillPanel::skillBtn).Add("skillGroup", &TestSkillPanel::skillGroup);
}

Routine TestSkillPanel::ListSkills() {
    // The level's objects start before its ball is made.
    while (!App::Battle().IsLevelPlaying()) co_await NextFrame();
    const std::vector<std::string> held = Ball().GetSkillNames();
    for (const auto& [name, skill] : App::Data().LoadSkill()) {
        // Compared by ResourceName, which is also what AddSkill is given, and not by the Name on
        // the button.
        if (std::ranges::find(held, skill->ResourceName) != held.end()) continue;
        Instantiate(skillBtn->Owner(), {.parent = skillGroup})->GetComponent<TestSkillBtnPrefab>()->Init(*skill);
    }
}
