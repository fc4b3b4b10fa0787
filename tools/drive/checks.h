// What must hold whatever a player does. Each check throws and says what it found.
#pragma once

#include <vector>

namespace kivo {

class Driver;
class Object;
class RandomGenerator;

namespace Checks {

// Taps one of the live buttons among `objects`, drawn by `random`; false when none is live.
bool TapAnyLive(Driver& driver, std::vector<Object*> objects, RandomGenerator& random);
// Taps the topmost popup's Collect, else its Close, else any live button; false when nothing was tapped.
bool TapOutOfPopup(Driver& driver, RandomGenerator& random);

// Cheap enough for every move: balances and stocks are numbers and not below zero, and once nothing flies each
// counter on the screen shows its stored amount.
void WhilePlaying(Driver& driver);

// Closes what is open and waits for the queued steps and the flights to end. Then the counters show the stored
// amounts and, out of the tutorial, nothing blocks the input.
void AfterPlaying(Driver& driver);

}  // namespace Checks
}  // namespace kivo
