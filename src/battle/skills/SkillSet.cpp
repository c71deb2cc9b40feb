/*
 * Creates, registers and destroys the skills of one ball, and keeps the holder's RoleInfo in step
 * with its own list. Adding and removing single skills is also announced through the holder's
 * hooks, with the skill alive in both cases.
 */
#include "battle/skills/SkillSet.h"

#include "battle/player/RoleInfo.h"
#include "battle/skills/SkillBase.h"
#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/tools/Checker.h"

using namespace engine;
using namespace Vexa;

void SkillSet::Add(const std::string& skillName, Object& root) {
    if (Find(skillName)) return;
    Log::Info("{0} add to player.", skillName);
    SkillBase& skill = *App::Resource().CreateWithSkill(skillName)->GetComponent<SkillBase>();
    skill.SetRoot(root);
    // OnRegist runs before the skill is in the list, so Find does not see it yet. A skill that
    // joins onAddSkill there also hears of its own arrival.
    skill.Regist(_holder);
    _skills.emplace_back(skill);
    _holder.Info().AddSkill(skillName);
    _holder.onAddSkill(skillName, skill);
}

void SkillSet::Remove(const std::string& skillName) {
    Log::Info("{0} remove to player.", skillName);
    const Ref<SkillBase> skill = Find(skillName);
    Tool::Checker::NotNull(skill, "{0} is not exist on player.", skillName);
    _holder.Info().RemoveSkill(skillName);
    std::erase(_skills, skill);
    // Unhooks the skill before the announcement, so it does not hear of its own removal. Destroy
    // comes last because the listeners are handed the skill.
    skill->Remove();
    _holder.onRemoveSkill(skillName, *skill);
    skill->Owner().Destroy();
}

void SkillSet::RemoveAll() {
    Log::Info("remove all skills from player.");
    // The list is emptied before the first skill goes, so nothing called from Remove can find a
    // half-removed set or disturb the loop.
    for (const Ref<SkillBase>& skill : std::exchange(_skills, {})) {
        skill->Remove();
        skill->Owner().Destroy();
    }
    _holder.Info().RemoveAllSkill();
}

void SkillSet::Restore() {
    // Walks a copy, since a skill may take itself off the ball while it restores and so change
    // _skills.
    for (const Ref<SkillBase>& skill : std::vector(_skills)) skill->Restore();
}

Ref<SkillBase> SkillSet::Find(const std::string& skillName) const {
    for (const Ref<SkillBase>& skill : _skills) {
        if (skill->SkillName() == skillName) return skill;
    }
    return {};
}

std::vector<std::string> SkillSet::Names() const {
    std::vector<std::string> names;
    names.reserve(_skills.size());
    for (const Ref<SkillBase>& skill : _skills) names.push_back(skill->SkillName());
    return names;
}
