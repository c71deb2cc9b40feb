/*
 * Builds the game's class registry: it starts from the engine's own classes, passes the one object
 * by reference through a registration function per module, and returns it filled.
 */
#include "app/GameRegistry.h"

#include "battle/Register.h"
#include "data/Register.h"
#include "devtools/Register.h"
#include "enemies/Register.h"
#include "framework/Register.h"
#include "level/Register.h"
#include "screens/Register.h"
#include "services/Register.h"

engine::Registry MakeGameRegistry() {
    engine::Registry registry = engine::Registry::WithEngineClasses();
    RegisterFramework(registry);
    RegisterData(registry);
    RegisterServices(registry);
    RegisterBattle(registry);
    RegisterEnemies(registry);
    RegisterLevel(registry);
    RegisterScreens(registry);
    RegisterDevtools(registry);
    return registry;
}
