/*
 * Adds the frame's time to each growing plant and, once its time is up, makes it ready to collect.
 * That moment sets off three separate checks, so one plant can drop a butterfly, a product and
 * coins together, or nothing. Bird data on the plant goes to each check, where its chances come
 * before those of the event and the booster.
 */
#include "board/field/board_extensions.h"
#include "board/plants/plant_systems.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "frame/config/config_manager.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "shop/butterflies/butterfly_event_helper.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

bool Roll(float chance) { return EngineRandom().Value() < chance; }

// The player's very first butterfly is certain, and waits until it can be seen.
void ButterflySpawnCheck(Vec3 at, const BirdGeneratedPlantData& perks) {
  if (!MetaCtx().hasButterflyEvent() || MetaCtx().butterflyEvent().state != ButterflyEventState::ACTIVE) return;
  if (MetaCtx().stats().data.generatedButterfly == 0) {
    if (UIManager::GetModule<UIControlModule>()->PopupLayer().HasActivePopup()) return;
    // With a butterfly on the board while the count is still 0, control falls through to the
    // ordinary roll below.
    if (GameCtx().GetGroup(GameMatcher::Butterfly).Empty()) return BoardHelper::GenerateButterfly(at);
  }
  const float eventChance = ButterflyEventHelper::GetCurrentEventConfig().butterflyEventConfig().spawnChance;
  // The perk's chance replaces the event's and isn't added to it.
  if (Roll(perks.butterflyChance > 0 ? perks.butterflyChance : eventChance)) BoardHelper::GenerateButterfly(at);
}

void ProductSpawnCheck(Vec3 at, const BirdGeneratedPlantData& perks) {
  if (perks.productChance > 0 && Roll(perks.productChance)) BoardHelper::GenerateProduct(at);
}

// How many times the level's base reward the plant drops, if any. A bird's perk takes the booster's place.
std::optional<double> RollCoinMultiplier(const BirdGeneratedPlantData& perks) {
  // A perk that loses its roll ends in nullopt, without a second try on the booster.
  if (perks.goldChance > 0) {
    if (Roll(perks.goldChance)) return ConfigManager::GetConfig(perks.birdId)->birdConfig().worldCurrencyMultiplier;
  } else if (MetaCtx().hasRichPlants() && MetaCtx().richPlants().state == BoosterState::ACTIVE) {
    if (Roll(ConfigCtx().richPlantsConfig().dropChance)) return ConfigCtx().richPlantsConfig().multiplier;
  }
  return std::nullopt;
}

void GoldSpawnCheck(Vec3 at, const BirdGeneratedPlantData& perks) {
  const std::optional<double> multiplier = RollCoinMultiplier(perks);
  if (!multiplier) return;
  // A base of 1 at a multiplier of 0.5 gives 0.5, which is raised to 1, so a won roll is worth at
  // least one.
  const int amount = SaturateCast<int>(std::max(1.0, PlayerLevelHelper::GetCurrentBaseCurrencyReward() * *multiplier));
  BoardHelper::GenerateWorldCurrency(WorldHelper::GetCurrentWorldCurrency(), amount, at);
}

void Ripen(GameEntity& plant) {
  plant.RemovePlantProducing();
  plant.setPlantReadyToCollect(true);
  const Vec3 at = plant.position().value;
  const auto perks = plant.hasBirdGeneratedPlant() ? plant.birdGeneratedPlant().data : BirdGeneratedPlantData();
  ButterflySpawnCheck(at, perks);
  ProductSpawnCheck(at, perks);
  GoldSpawnCheck(at, perks);
}

}  // namespace

void ProducePlantSystem::Execute() {
  // Ripen takes PlantProducing off the plant, so the loop walks a snapshot rather than the live
  // group.
  for (GameEntity& plant : growing_.Snapshot()) {
    // Copies, so that the replacement below can't change `grown` before the comparison: 9.9 of 10
    // with a delta of 0.2 makes 10.1, and the plant is ripe.
    const auto [time, grown] = plant.plantProducing();
    plant.ReplacePlantProducing(time, grown + Time::Delta());
    if (grown + Time::Delta() >= time) Ripen(plant);
  }
}

}  // namespace kivo
