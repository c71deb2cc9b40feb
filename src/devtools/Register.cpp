#include "devtools/Register.h"

#include "devtools/PanelShelf.h"
#include "engine/content/Registry.h"

void RegisterDevtools(engine::Registry& registry) {
    registry.Add<PanelShelf, PanelOpener>();
}
