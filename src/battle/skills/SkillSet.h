#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

class ISkillHandler;
class SkillBase;

// The skills that a ball holds, each once, in the order they were added.
class SkillSet {
public:
    explicit SkillSet(ISkillHandler& holder) : _holder(holder) {}

    void Add(const std::string& skillName, engine::Object& root);
    void Remove(const std::string& skillName);
    // Without telling the holder's onRemoveSkill.
    void RemoveAll();
    void Restore();

    engine::Ref<SkillBase> Find(const std::string& skillName) const;
    std::vector<std::string> Names() const;

private:
    ISkillHandler& _holder;
    std::vector<engine::Ref<SkillBase>> _skills;
};
