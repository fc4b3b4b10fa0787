// Plays with sense, through the pointer alone: harvests, fills orders, upgrades, crafts, builds and closes popups.
#pragma once

namespace kivo {

class Driver;

void RunPlayer(Driver& driver, double seconds);

}  // namespace kivo
