#include "meta/farm/farm_extensions.h"

#include "entities/contexts.h"
#include "frame/constants.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "shop/rewards/reward_functions.h"

namespace kivo::FarmExtensions {
namespace {

bool PaysStars(const ScriptFunction& reward) {
  const auto* const grant = dynamic_cast<const AddCurrencyKivoScriptFunction*>(reward.get());
  return grant && grant->currency.GetValue(nullptr) == Constants::Currency::STAR;
}

}  // namespace

int GetStarUnlockLevel() {
  if (!WorldHelper::IsDefaultWorld()) return 1;
  int level = 1;
  while (level < PlayerLevelHelper::GetTotalLevel() &&
         std::ranges::none_of(PlayerLevelHelper::GetLevelData(level).rewardFunctions, PaysStars))
    ++level;
  return level + 1;
}

}  // namespace kivo::FarmExtensions
