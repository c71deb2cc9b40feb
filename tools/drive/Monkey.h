// The steps `monkey` and `enrich`.
#pragma once

namespace drive {

class Driver;

// Taps, drags and presses Escape at random for that many real seconds, and launches the game again whenever it quits.
// Throws a Failure for a logged exception, for negative gold, and for a state that no input leaves.
void RunMonkey(Driver& driver, double seconds);

// Saves a profile with every level passed and more gold and strength than can be spent, and launches again with it.
void Enrich(Driver& driver);

}  // namespace drive
