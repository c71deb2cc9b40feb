/*
 * Announces a random amount of gold in one event, then spawns that many coins one by one and
 * destroys its object.
 */
#include "battle/gold/DropGold.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

void DropGold::Describe(Fields<DropGold>& fields) {
    fields.Add("_goldRange", &DropGold::_goldRange).Add("_intervalTime", &DropGold::_intervalTime);
}

Routine DropGold::Drop() {
    const int count = Random::Game().Range(_goldRange.x, _goldRange.y);
    App::Event().Call(EventNames::Game::GotMoney, count);
    for (int coin = 0; coin < count; ++coin) {
        App::Resource().Create("Game", "EnemyPropsAsync", Owner().Position());
        // Also waits after the last coin: three coins at 0.1 take about 0.3 seconds.
        co_await Seconds(_intervalTime);
    }
    Owner().Destroy();
}
