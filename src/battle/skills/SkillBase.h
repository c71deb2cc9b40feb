#pragma once

#include "battle/skills/ISkillHandler.h"
#include "engine/scene/Event.h"

// Something that changes how the ball plays while the ball holds it. Each skill is a template in templates/Skill,
// and goes by that template's name.
//
// A skill joins hooks and events in OnRegist; Remove takes it out of all of them, so OnRemove has only the skill's
// lasting effects to undo.
class SkillBase : public engine::Component {
public:
    static void Describe(engine::Fields<SkillBase>& fields);

    const std::string& SkillName() const { return _skillName; }
    std::string ToString() const { return _skillName; }
    // Upgrades left.
    int UpResidue() const { return _upResidue; }
    ISkillHandler& Handler() const { return *_handler; }

    void SetRoot(engine::Object& root) { Owner().SetParent(root, engine::Keep::LocalPose); }
    void Regist(ISkillHandler& handler);
    void Remove();
    // False when no upgrade is left.
    bool Up();
    // For a skill that has run its course: takes it off the ball.
    void SendLostMessage() { Handler().RemoveSkill(_skillName); }

    // Ends whatever the skill is in the middle of. The ball calls it at any time, and repeatedly.
    virtual void Restore() {}

protected:
    virtual void OnRegist() {}
    virtual void OnRemove() {}
    virtual void OnUp() {}

    engine::Event<> onUse;  // the skill has acted: its template answers with sounds and sparks

private:
    void OnMadeFrom(const engine::Template& source) final;

    std::string _skillName;
    int _upResidue = 0;
    engine::Ref<ISkillHandler> _handler;
};
