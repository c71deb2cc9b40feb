/*
 * Folds RemoveAll over a hand-written list of hooks; a hook added to the class must be added here
 * too.
 */
#include "battle/skills/ISkillHandler.h"

void ISkillHandler::Unhook(const engine::Tracked* listener) {
    const auto leave = [listener](auto&... hooks) { (hooks.RemoveAll(listener), ...); };
    leave(onAxisPress, onAxisValueUpdate, onAxisDown, onAxisUp, onInputDirectChanged, onHitCollisionWall,
          onHitTriggerWall, onDamageCheck, onDied, onAddSkill, onRemoveSkill);
}
