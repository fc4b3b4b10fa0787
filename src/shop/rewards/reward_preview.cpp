/*
 * Builds what a card shows for a reward, and runs reward functions from a fixed seed without
 * disturbing the game's own random sequence.
 */
#include "shop/rewards/reward_preview.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/util/random_utils.h"
#include "frame/view/sprite_loader.h"
#include "services/game/number_extensions.h"
#include "shop/rewards/reward_helper.h"

namespace kivo {

RewardPreview RewardPreview::Of(const std::string& id, double amount) {
  if (id.empty()) return {};
  return {SpriteLoader::GetSprite(ConfigManager::GetConfig(id)->info().image), NumberExtensions::FormatString(amount)};
}

RewardPreview RewardPreview::Of(const FunctionData& run) {
  const auto [id, amount] = RewardHelper::GetRewardInfo(run);
  return Of(id, amount);
}

void ExecuteRepeatably(const AbstractKivoScriptFunction& function, FunctionData& data, int seed) {
  struct GameDraws {
    RandomGenerator saved = RandomUtils::Random();
    ~GameDraws() { RandomUtils::Random() = saved; }
  };
  // Declared before the reseeding so that it saves the generator's old state. Its destructor puts
  // that state back even if the function throws.
  const GameDraws gameDraws;
  const SeededScope engineDraws(seed);
  RandomUtils::ChangeSeed(seed);
  function.Execute(&data);
}

}  // namespace kivo
