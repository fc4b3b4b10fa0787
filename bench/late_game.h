// The game as a player has it late on: a high level, every bird out, plenty of money, the board full of plants and
// the panels up. The benchmarks measure their frames on it.
#pragma once

#include "drive/driver.h"

namespace kivo {

class DrawQueue;
struct DrawList;

// `boardFactor` multiplies how many plants the board holds.
std::unique_ptr<Driver> StartLateGame(int boardFactor = 1);

// Sows until the board holds as many plants as it may.
void FillBoard();

// What a window would draw now, with the new sprites rasterised. There is no device to upload them to.
const DrawList& DrawScreen(DrawQueue& queue);

}  // namespace kivo
