// Plays the board by itself while its switch is on: hurries the seeds, sweeps the field, serves the customers and
// upgrades plants. The game never starts it; any component can, with StartRoutine(Bot::PerformBot()).
#pragma once

#include "engine/object/routine.h"

namespace kivo::Bot {

void EnableBot(bool val);  // the switch is saved with the statistics

// Never ends. Idles while the switch is off or the world is changing.
Routine PerformBot();

void SpawnPlants();
Routine CollectPlants();  // one touch that sweeps the screen, a column each frame
void OrderCheck();        // products are conjured up, plants must be in the barn
void UpgradeCheck();      // the cheapest upgrade among the plants of the lowest level
void BoxCheck();          // turns every key into its chest

}  // namespace kivo::Bot
