// The part of BirdExtensions that concerns the player's records.
#include "board/birds/bird_extensions.h"
#include "core/value.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "frame/util/random_utils.h"
#include "meta/worlds/world_extensions.h"
#include "services/game/analytics_handler_service.h"

namespace kivo::BirdExtensions {
namespace {

constexpr const char* kLogColor = "00CD00";

using Weights = OrderedMap<std::string, float>;

// Gives an empty reference both for an unknown id and for a record that is not a bird, which is
// how the callers come to answer false.
MetaEntityRef FindRecord(const std::string& birdId) {
  const MetaEntityRef record = MetaCtx().GetEntityWithUniqueId(birdId);
  return record && record->isBird() ? record : MetaEntityRef();
}

// Indexed by the present level: entry 2 is the price of going from level 2 to 3. A list of four
// entries therefore ends at level 4, which has no entry.
const std::vector<int>& RequiredPieces(const std::string& birdId) {
  return ConfigManager::GetConfig(birdId)->birdConfig().requiredPieces;
}

// Requests still pending count as well as slots in use, so two birds asking one after the other do
// not get the same slot.
bool IsSlotTaken(int slot) {
  return std::ranges::any_of(MetaCtx().GetGroup(MetaMatcher::Bird), [slot](MetaEntity& bird) {
    return (bird.hasEquipped() && bird.equipped().slotIndex == slot) ||
           (bird.hasEquip() && bird.equip().slotIndex == slot);
  });
}

// With no `rarities`, of all birds.
Weights WeightsOf(const std::vector<std::string>* rarities, bool withMaxed) {
  Weights weights;
  // A rarity that matches no bird leaves the map empty, and the callers take that as the sign to
  // fall back.
  for (ConfigEntity& bird : ConfigCtx().GetGroup(ConfigMatcher::BirdConfig)) {
    const std::string& id = bird.uniqueId().id;
    if (rarities && std::ranges::count(*rarities, EnumName(bird.birdConfig().rarity)) == 0) continue;
    if (withMaxed || !IsBirdMaxOut(id)) weights[id] = bird.birdConfig().purchaseWeight;
  }
  return weights;
}

}  // namespace

int GetBirdUnlockLevel() { return WorldHelper::IsDefaultWorld() ? ConfigCtx().birdsConfig().unlockLevel : 1; }

int GetStamina(const std::string& birdId) {
  // A save may hold a level that the configuration no longer has.
  const std::vector<int>& stamina = ConfigManager::GetConfig(birdId)->birdConfig().stamina;
  // With stamina 3, 5, 8, a saved level 9 is read as level 3 and gives 8, and level 0 is read as 1
  // and gives 3. The list must have an entry, or the index would be -1.
  const int level = ConfigManager::GetMetaEntity(birdId)->level().value;
  return At(stamina, std::min(std::max(level, 1), static_cast<int>(stamina.size())) - 1, "stamina");
}

bool IsBirdMaxOut(const std::string& birdId) {
  const MetaEntityRef record = FindRecord(birdId);
  return record && record->level().value >= std::ssize(RequiredPieces(birdId));
}

bool CanUpgradeBird(const std::string& birdId) {
  const MetaEntityRef record = FindRecord(birdId);
  // The test for the last level must come before the lookup, since at that level the index lies
  // past the end of the list.
  return record && !IsBirdMaxOut(birdId) &&
         record->piece().value >= At(RequiredPieces(birdId), record->level().value, "requiredPieces");
}

void AddBirdPiece(const std::string& birdId, int amount) {
  Dbg::Log(fmt::format("Add bird piece:{0} amount:{1} ", birdId, amount), kLogColor);
  MetaEntity& record = *ConfigManager::GetMetaEntity(birdId);
  // Leaves before the lock is looked at, so an amount of zero or less cannot unlock a bird.
  if (amount <= 0) return;
  // Three pieces for a locked bird unlock it and leave two to be added.
  if (record.isLocked()) {
    record.setLocked(false);
    record.setNewBird(true);
    GameServices::AnalyticsHandler().SendBirdChangeEvent(birdId, 1, "unlocked");
    --amount;
  }
  // The sum is made in double, which holds any int exactly, so a large gift cannot wrap round to a
  // negative count.
  record.ReplacePiece(SaturateCast<int>(static_cast<double>(record.piece().value) + amount));
}

// Only records the wish, as an Equip component; the bird is not equipped yet when this returns.
// The search for a slot ends because a finite number of records can hold only so many.
void RequestEquip(MetaEntity& record) {
  if (record.isLocked() || record.hasEquipped() || record.hasEquip()) return;
  int slot = 0;
  while (IsSlotTaken(slot)) ++slot;
  record.AddEquip(slot);
}

std::string GetRandomBird() {
  Dbg::Log("Get Random Bird ", kLogColor);
  const Weights growing = WeightsOf(nullptr, false);
  // Once every bird is at its last level, the draw is made from all of them.
  return RandomUtils::GetWeightedRandom(growing.empty() ? WeightsOf(nullptr, true) : growing);
}

// Tries birds of these rarities that can still grow. Failing that, it either admits the maxed ones
// of the same rarities or drops the rarity condition altogether and leaves the choice to
// GetRandomBird.
std::string GetRandomBirdWithRarityFilter(const std::vector<std::string>& rarities, bool canGiveMaxedBird) {
  Dbg::Log("Get Bird with rarity filter => " + Value(canGiveMaxedBird).ToText(), kLogColor);
  if (const Weights growing = WeightsOf(&rarities, false); !growing.empty())
    return RandomUtils::GetWeightedRandom(growing);
  return canGiveMaxedBird ? RandomUtils::GetWeightedRandom(WeightsOf(&rarities, true)) : GetRandomBird();
}

std::string GetRandomBirdWithRarity(const std::string& rarity) {
  Dbg::Log("Get Bird  with rarity => " + rarity, kLogColor);
  const std::vector<std::string> wanted{rarity};
  if (const Weights growing = WeightsOf(&wanted, false); !growing.empty())
    return RandomUtils::GetWeightedRandom(growing);
  // Growing birds of the three rarities still come first here; maxed ones are drawn when none of
  // them can grow.
  return GetRandomBirdWithRarityFilter({"Common", "Rare", "Epic"}, true);
}

}  // namespace kivo::BirdExtensions
