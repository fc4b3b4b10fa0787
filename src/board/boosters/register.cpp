/*
 * Enters the boosters' view models and popups in the class registry, and gives the console one
 * reset command for each timed booster.
 */
#include "board/boosters/booster_view_model.h"
#include "board/boosters/boosters_view_model.h"
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "screens/popups/booster_popups.h"

namespace kivo {

void RegisterBoardBoosters(ClassRegistry& classes) {
  classes.Add<BoostersViewModel, PermanentBoosterViewModel, BoosterInfoPopup, SeedSpawnDecreasePopup>();
  classes.AddAs<SeedRainViewModel>("SeedRainViewModel");
  classes.AddAs<LuckySeedViewModel>("LuckySeedViewModel");
  classes.AddAs<RichPlantsViewModel>("RichPlantsViewModel");
  classes.AddAs<DoubleSeedViewModel>("DoubleSeedViewModel");
  classes.AddAs<SeedRainPopup>("SeedRainPopup");
  classes.AddAs<LuckySeedPopup>("LuckySeedPopup");
  classes.AddAs<DoubleSeedPopup>("DoubleSeedPopup");
}

void RegisterBoardBoostersCommands(ConsoleCommands& console) {
  using enum BoosterType;
  for (const BoosterType type : {SeedRain, LuckySeed, RichPlants, DoubleSeed}) {
    // Id() supplies the suffix, so SeedRain becomes "reset_seed_rain". The lambda holds its own
    // copy of the booster, which is just a type, so the command does not depend on the loop's
    // variable.
    const TimedBooster booster(type);
    console.Add("reset_" + booster.Id(), [booster] { booster.Reset(); });
  }
}

}  // namespace kivo
