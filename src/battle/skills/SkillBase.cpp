/*
 * Carries a skill through its life on the ball: named from its template, registered with a
 * handler, upgraded while upgrades last, and unhooked on removal.
 */
#include "battle/skills/SkillBase.h"

#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;

void SkillBase::Describe(Fields<SkillBase>& fields) {
    fields.Add("_skillName", &SkillBase::_skillName)
        .Add("_upResidue", &SkillBase::_upResidue)
        .Add("onUse", &SkillBase::onUse);
}

void SkillBase::OnMadeFrom(const Template& source) {
    // "Skill/Flash" gives "Flash". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    _skillName = source.Name().substr(source.Name().rfind('/') + 1);
}

void SkillBase::Regist(ISkillHandler& handler) {
    _handler = handler;
    OnRegist();
}

void SkillBase::Remove() {
    // Runs first, while the handler and the hooks are still in place for whatever it has to end.
    Restore();
    OnRemove();
    Handler().Unhook(this);
    Vexa::App::Event().Remove(this);
}

bool SkillBase::Up() {
    if (_upResidue <= 0) return false;
    // OnUp still sees the count with this upgrade in it.
    OnUp();
    --_upResidue;
    return true;
}
