// The console's shortcuts through the collection of birds.
#include "board/birds/bird_extensions.h"
#include "devtools/console/console_commands.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "shop/rewards/reward_helper.h"

namespace kivo {
namespace {

// Walks the live group and not a snapshot, so `change` must not add or remove the Bird component.
void ForEachBird(void (*change)(MetaEntity&)) {
  for (MetaEntity& record : MetaCtx().GetGroup(MetaMatcher::Bird)) change(record);
}

void GetRandomBirdCommand() {
  const std::string id = BirdExtensions::GetRandomBird();
  // An empty id means the draw had no bird to offer, and there is nothing to add or show.
  if (id.empty()) return;
  BirdExtensions::AddBirdPiece(id, 1);
  BirdTotals birds;
  birds.Set(id, 1);
  RewardHelper::ShowRewardPopupWithActionAndCreateFlyingObjects({}, birds, "Bird Box", "", "", "bird_box");
  RewardHelper::CheckBirdsAfterReward(birds);
}

// The lock has to go first, because RequestEquip ignores a locked bird.
void Unlock(MetaEntity& record) {
  record.setLocked(false);
  BirdExtensions::RequestEquip(record);
}

void UnlockBird(const std::string& str) {
  // HasConfig comes first so that a mistyped id never reaches GetConfig; the second test turns
  // away ids that belong to something other than a bird.
  if (ConfigManager::HasConfig(str) && ConfigManager::GetConfig(str)->hasBirdConfig())
    Unlock(*ConfigManager::GetMetaEntity(str));
}

void Maximize(MetaEntity& record) {
  record.setLocked(false);
  // Levels count from 1, so the size of the list is the last level: three stamina entries give
  // level 3.
  record.level().value = static_cast<int>(ConfigManager::GetConfig(record.uniqueId().id)->birdConfig().stamina.size());
}

void Reset(MetaEntity& record) {
  record.setLocked(true);
  record.level().value = 1;
  record.piece().value = 0;
}

// Changes the loaded configuration, not the records. The lists keep their length, so the highest
// level stays the same while one piece is enough for each upgrade.
void LowerBirdRequirements() {
  for (ConfigEntity& bird : ConfigCtx().GetGroup(ConfigMatcher::BirdConfig))
    std::ranges::fill(bird.birdConfig().requiredPieces, 1);
}

}  // namespace

void RegisterBoardBirdsCommands(ConsoleCommands& console) {
  console.Add("get_random_bird", &GetRandomBirdCommand);
  console.Add(
      "unlock_all_birds", +[] { ForEachBird(&Unlock); });
  console.Add("unlock_bird", &UnlockBird);
  console.Add(
      "maximize_all_birds", +[] { ForEachBird(&Maximize); });
  console.Add(
      "reset_birds", +[] { ForEachBird(&Reset); });
  console.Add("lower_bird_reqs", &LowerBirdRequirements);
}

}  // namespace kivo
