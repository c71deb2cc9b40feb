// What the pilot knows of the game's components. Anything that hurts through a collider on the layers Trap or
// EnemyBullet is understood as it is; what hurts or throws the player in another way needs a few lines here.
#pragma once

#include "drive/pilot/Thing.h"

namespace drive {

// Empty for a component that is nothing to a player.
std::vector<Sighting> Recognise(const engine::Component& component);

}  // namespace drive
