// The player level from which each booster can be used. Outside the default world they all can from the start.
#pragma once

namespace kivo::BoosterHelper {

int GetSeedRainUnlockLevel();
int GetLuckySeedUnlockLevel();
int GetDoubleSeedUnlockLevel();
int GetRichPlantsUnlockLevel();  // it opens with the double seed, whose place it has taken

}  // namespace kivo::BoosterHelper
