// What must hold whatever a player does. Each check throws and says what it found.
#pragma once

namespace kivo {

class Driver;

namespace Checks {

// Cheap enough for every move: balances and stocks are numbers and not below zero, and once nothing flies each
// counter on the screen shows its stored amount.
void WhilePlaying(Driver& driver);

// Closes what is open and waits for the queued steps and the flights to end. Then the counters show the stored
// amounts and, out of the tutorial, nothing blocks the input.
void AfterPlaying(Driver& driver);

}  // namespace Checks
}  // namespace kivo
