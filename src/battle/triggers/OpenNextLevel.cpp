/*
 * Checks at each enemy's death how many are left, and with none remaining switches on its object
 * and trigger and opens the door. The trigger is fetched and disabled on creation, so Open relies
 * on OnCreate having run.
 */
#include "battle/triggers/OpenNextLevel.h"

#include "battle/BattleManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "level/traps/DoorLeRi.h"

using namespace engine;
using namespace Vexa;

void OpenNextLevel::Describe(Fields<OpenNextLevel>& fields) {
    fields.Add("door", &OpenNextLevel::door);
}

void OpenNextLevel::OnCreate() {
    App::Event().Add(EventNames::Game::EnemyDie, this, &OpenNextLevel::Open);
    triggerArea = GetComponent<BoxCollider>();
    triggerArea->SetEnabled(false);
}

void OpenNextLevel::Open(Vec3, Data::DamageType) {
    if (App::Battle().EnemyCount() > 0) return;
    Owner().SetActive(true);
    triggerArea->SetEnabled(true);
    door->Open();
}
