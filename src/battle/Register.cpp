#include "battle/Register.h"

#include "battle/BattleManager.h"
#include "engine/content/Registry.h"

void RegisterBattle(engine::Registry& registry) {
    registry.Add<Vexa::BattleManager>();
}
