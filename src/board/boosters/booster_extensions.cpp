/*
 * Looks up the unlock levels afresh at each call, so a change of world counts at once; outside the
 * default world the answer is 1 and the config is not read.
 */
#include "board/boosters/booster_extensions.h"

#include "entities/contexts.h"
#include "meta/worlds/world_extensions.h"

namespace kivo::BoosterHelper {

int GetSeedRainUnlockLevel() { return WorldHelper::IsDefaultWorld() ? ConfigCtx().seedRainConfig().unlockLevel : 1; }
int GetLuckySeedUnlockLevel() { return WorldHelper::IsDefaultWorld() ? ConfigCtx().luckySeedConfig().unlockLevel : 1; }
int GetDoubleSeedUnlockLevel() {
  return WorldHelper::IsDefaultWorld() ? ConfigCtx().doubleSeedConfig().unlockLevel : 1;
}
int GetRichPlantsUnlockLevel() { return GetDoubleSeedUnlockLevel(); }

}  // namespace kivo::BoosterHelper
