/*
 * Describes the skill list to the asset system and converts it to and from a dictionary keyed by
 * name.
 */
#include "data/settings/SkillResources.h"

#include "engine/content/Fields.h"

namespace Vexa::Data {

void SkillResources::Skill::Describe(engine::Fields<Skill>& fields) {
    fields.Add("Name", &Skill::Name)
        .Add("DisplayName", &Skill::DisplayName)
        .Add("Description", &Skill::Description)
        .Add("Icon", &Skill::Icon)
        .Add("Weight", &Skill::Weight);
}

void SkillResources::Describe(engine::Fields<SkillResources>& fields) {
    fields.Add("Skills", &SkillResources::Skills);
}

Dictionary<std::string, SkillResources::Skill> SkillResources::To() const {
    Dictionary<std::string, Skill> skills;
    for (const Skill& skill : Skills) skills.Add(skill.Name, skill);
    return skills;
}

// Replaces the whole list. The keys are ignored, so a skill whose key was changed but not its Name
// comes back from To() under the old Name.
void SkillResources::From(const Dictionary<std::string, Skill>& skills) {
    Skills.clear();
    for (const auto& [name, skill] : skills) Skills.push_back(skill);
}

}  // namespace Vexa::Data
