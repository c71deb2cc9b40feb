#pragma once

#include "engine/content/Registry.h"

// Every component and asset class that the game's content may name.
engine::Registry MakeGameRegistry();
