// Plays without sense: random taps, double taps and swipes, mostly on live buttons, mixed with pauses and restarts.
#pragma once

namespace kivo {

class Driver;

// Throws, naming its last moves, when the game logs an error, a balance or a stock is negative or not a number, or
// the input stays blocked. The driver's seed decides the moves.
void RunMonkey(Driver& driver, double seconds);

}  // namespace kivo
