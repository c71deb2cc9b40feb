/*
 * Waits for the player's ball, then fills the listed places with skill pick-ups. The candidates
 * start as all names from the resource manager, less those the ball reports through
 * GetNotUpSkillNames. Each draw takes its name out of the list, so no skill is laid out twice.
 */
#include "battle/skills/props/SkillGenericController.h"

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

void SkillGenericController::Describe(Fields<SkillGenericController>& fields) {
    fields.Add("_skillPosition", &SkillGenericController::_skillPosition);
}

// The first level of a battle is loaded before its player is made.
Routine SkillGenericController::InitOnceThereIsABall() {
    // The player system is tested first, as role() is called through it.
    co_await Until([] { return App::Battle().playerSystem() && App::Battle().playerSystem()->role(); });
    Init();
}

void SkillGenericController::Init() {
    std::vector<std::string> candidates = App::Resource().GetSkillNames();
    for (const std::string& held : App::Battle().playerSystem()->role()->GetNotUpSkillNames())
        std::erase(candidates, held);

    Random& random = Random::Game();
    random.Seed(static_cast<std::uint32_t>(Time::LocalTicks()));
    for (const Ref<Object>& place : _skillPosition) {
        // Places beyond the supply stay empty: 3 candidates for 5 places fill the first 3.
        if (candidates.empty()) return;
        const auto chosen = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
        App::Resource().Create(ResourceManager::Types::SkillProp, *chosen, place->Position());
        // Comes after Create, because erasing invalidates the iterator that the name is read
        // through.
        candidates.erase(chosen);
    }
}
