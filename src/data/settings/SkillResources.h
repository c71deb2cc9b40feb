#pragma once

#include <string>
#include <vector>

#include "data/Dictionary.h"
#include "engine/content/Asset.h"

namespace Vexa::Data {

// How skills present themselves as pick-ups.
class SkillResources : public engine::Asset {
public:
    struct Skill {
        static void Describe(engine::Fields<Skill>& fields);

        std::string Name;
        std::string DisplayName;
        std::string Description;
        std::string Icon;  // a sprite's name
        int Weight = 0;
    };

    static void Describe(engine::Fields<SkillResources>& fields);

    // The skills by name. Throws when two share one.
    Dictionary<std::string, Skill> To() const;
    void From(const Dictionary<std::string, Skill>& skills);

private:
    std::vector<Skill> Skills;
};

}  // namespace Vexa::Data
