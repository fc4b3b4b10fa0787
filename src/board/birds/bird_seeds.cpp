/*
 * Turns one finished hover into plants on the board. DropSeeds settles how many fit, and for each
 * one a plant id is drawn, the plant is created at its landing point and then lifted to the bird.
 * A bird has a single perk, and its value at the record's level serves as the chance for whichever
 * effect the perk names.
 */
#include "board/birds/bird_seeds.h"

#include "board/field/board_extensions.h"
#include "board/plants/plant_extensions.h"
#include "engine/object/random.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "meta/worlds/world_extensions.h"

namespace kivo {
namespace {

using namespace Constants::Perks;

bool HasPerk(GameEntity& bird, std::string_view perkId) {
  return ConfigManager::GetConfig(bird)->birdConfig().perkId == perkId;
}

// 0 for a perk that the bird does not have.
float PerkValue(GameEntity& bird, std::string_view perkId) {
  // Lets callers ask for a perk without testing first: the answer 0 stands for no chance.
  if (!HasPerk(bird, perkId)) return 0;
  const std::vector<float>& values = ConfigManager::GetConfig(bird)->birdConfig().perkValues;
  const int level = ConfigManager::GetMetaEntity(bird)->level().value;
  // The level is held within the list: with values 0.1, 0.2, 0.3, level 5 gives 0.3 and level 0
  // gives 0.1.
  return At(values, std::min<int64_t>(std::max(level, 1), std::ssize(values)) - 1, "perkValues");
}

int GetDoubleSeedBonus(GameEntity& bird) {
  // HasPerk is tested as well because the comparison admits equality: without the perk the value
  // is 0, which would still pass on a roll of 0.
  return HasPerk(bird, DOUBLE_SEED_DROP) && PerkValue(bird, DOUBLE_SEED_DROP) >= EngineRandom().Value() ? 2 : 1;
}

std::string GetBirdPlantId(GameEntity& bird) {
  std::string any = PlantExtensions::GetRandomPlant();
  // The perk makes the choice of an ordered plant certain, except while a lucky seed is active;
  // then the ordinary chance applies to this bird too.
  const bool alwaysFocused = HasPerk(bird, ORDER_DROP) && !PlantExtensions::IsLuckySeedActive();
  const float chance = alwaysFocused ? 1 : PlantExtensions::GetOrderFocusChance();
  return chance > EngineRandom().Value() ? PlantExtensions::GetOrderFocusedPlant() : any;
}

// The plant starts above the bird; its view takes it down to `landing`.
void GenerateBirdPlant(GameEntity& bird, Vec3 landing) {
  GameEntity& plant = PlantExtensions::CreatePlant(GetBirdPlantId(bird), landing);
  plant.AddBirdGeneratedPlant({.birdId = bird.configId().id,
                               .targetPos = landing,
                               .butterflyChance = PerkValue(bird, BUTTERFLY_DROP),
                               .productChance = PerkValue(bird, PRODUCT_DROP),
                               .goldChance = WorldHelper::IsDefaultWorld() ? PerkValue(bird, GOLD_DROP) : 0});
  // Has to follow CreatePlant, which was given the landing point; this moves the plant up to where
  // its fall begins.
  plant.ReplacePosition(bird.position().value + Vec3(0, ConfigCtx().birdsConfig().jumpOffset / 2, 0));
  plant.setNewPlant(true);
  // A plant that was created golden stays so. The perk can add the property but not take it away.
  if (!plant.isGoldenSeed() && HasPerk(bird, GOLDEN_SEED_DROP))
    plant.setGoldenSeed(EngineRandom().Value() < PerkValue(bird, GOLDEN_SEED_DROP));
}

}  // namespace

void DropSeeds(GameEntity& bird) {
  const int room = GameCtx().boardLimit().amount - BoardGameContextExtensions::BoardPlants().Count();
  // On a full board the room is zero or less and the loop does not run. With one place left, a
  // double drop becomes a single one.
  const int count = std::min(GetDoubleSeedBonus(bird), room);
  for (int i = 0; i < count; ++i) {
    const float place = static_cast<float>(i - count / 2) + (i % 2 == 0 ? 0.5f : 0);
    const Vec3 offset(2 * Constants::Level::DOUBLE_SEED_DISTANCE * place, -ConfigCtx().birdsConfig().spawnOffset, 0);
    GenerateBirdPlant(bird, bird.position().value + offset);
  }
}

}  // namespace kivo
