#include "frame/startup/player_data.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/save/save_service.h"
#include "frame/script/kivo_script.h"
#include "meta/farm/farm_extensions.h"
#include "meta/plot/plot_extensions.h"
#include "meta/production/production_extensions.h"

namespace kivo {
namespace {

// Levels count from one, and the game never saves a lower one; an edited save may, and it reads as one, as a
// plant's level does.
std::vector<MetaEntityRef> Restore(const SavedEntities& saved) {
  if (!saved) return {};
  std::vector<MetaEntityRef> entities = WithinRecord(
      SaveService::kMetaKey, [&] { return EntitySerializationExtensions::DeserializeGroup(MetaCtx(), *saved); });
  for (MetaEntity& entity : entities) {
    if (entity.hasLevel() && entity.level().value < 1) entity.ReplaceLevel(1);
  }
  return entities;
}

// An entry whose configuration is gone is dropped. So is one that lost what makes it one of its kind, such as a
// currency its amount: the configuration then gives it afresh.
void RestoreConfigured(const SavedEntities& saved, const Matcher<MetaEntity>& kind) {
  for (MetaEntity& entity : Restore(saved)) {
    const std::string& id = WithinRecord(SaveService::kMetaKey, [&] { return entity.uniqueId().id; });
    if (!ConfigManager::HasConfig(id) || !entity.HasComponent(kind.Index())) entity.Destroy();
  }
}

// The configuration entries of a kind that the player has no entity for yet.
std::vector<ConfigEntityRef> Unsaved(const Matcher<ConfigEntity>& kind) {
  std::vector<ConfigEntityRef> configs = ConfigManager::GetConfig(kind);
  std::erase_if(configs, [](const ConfigEntity& config) { return ConfigManager::HasMetaEntity(config.uniqueId().id); });
  return configs;
}

MetaEntity& CreateAtLevelOne(const std::string& id) {
  MetaEntity& entity = MetaCtx().CreateEntity();
  entity.AddUniqueId(id);
  entity.AddLevel(1);
  return entity;
}

// Runs a script that makes the entity with the trigger for the entry `id`.
MetaEntityRef CreateTrigger(const std::string& id, const ScriptFunction& script, FunctionData* data) {
  return Within(id, [&] {
    if (!script) throw Error("its condition script is missing");
    return script->Execute(data).As<MetaEntityRef>();
  });
}

void InitializeCurrency(MetaEntity& currency) {
  currency.setCurrencyRechargable(ConfigManager::GetConfig(currency.uniqueId().id)->hasCurrencyRechargeConfig());
}

void InitializeCurrencies(const MetaSaveData& saved) {
  RestoreConfigured(saved.currencies, MetaMatcher::Currency);
  for (const ConfigEntity& config : Unsaved(ConfigMatcher::CurrencyConfig)) {
    MetaEntity& currency = MetaCtx().CreateEntity();
    currency.AddUniqueId(config.uniqueId().id);
    currency.AddCurrency(config.currencyConfig().initialAmount);
  }
  for (MetaEntity& currency : MetaCtx().GetGroup(MetaMatcher::Currency).Snapshot()) InitializeCurrency(currency);
}

void InitializeTotals(const MetaSaveData& saved) {
  MetaContext& meta = MetaCtx();
  meta.SetCompletedOrder(saved.completedOrder);
  meta.SetStats(saved.statsData.value_or(StatsData()));
  meta.setPermanentDoubleTap(saved.hasPermanentDoubleTap);
  meta.setPermanentSeedSpawnDecrease(saved.hasPermanentSeedSpawnDecrease);
  WithinRecord(SaveService::kMetaKey, [&] { saved.shopData.Load(); });
}

void InitializeBoosters(const MetaSaveData& saved) {
  MetaContext& meta = MetaCtx();
  Restore(saved.boosters);
  if (!meta.hasSeedRain()) meta.SetSeedRain(0, BoosterState::READY).setBooster(true);
  if (!meta.hasLuckySeed()) meta.SetLuckySeed(0, BoosterState::READY).setBooster(true);
  if (!meta.hasDoubleSeed()) meta.SetDoubleSeed(0, BoosterState::READY).setBooster(true);
  if (!meta.hasRichPlants()) meta.SetRichPlants(0, BoosterState::READY).setBooster(true);
}

void InitializeBirds(const MetaSaveData& saved) {
  RestoreConfigured(saved.birds, MetaMatcher::Bird);
  Restore(saved.sleepTracker);
  if (!MetaCtx().hasBirdsSleepTimer()) MetaCtx().SetBirdsSleepTimer(0).AddBirdsSleepState(SleepState::DEACTIVE);
  for (const ConfigEntity& config : Unsaved(ConfigMatcher::BirdConfig)) {
    MetaEntity& bird = CreateAtLevelOne(config.uniqueId().id);
    bird.setBird(true);
    bird.AddPiece(0);
    bird.AddBirdStats({});
    bird.setLocked(true);
  }
}

void InitializeFarms(const MetaSaveData& saved) {
  Restore(saved.metaFarm);
  // The farm's look is chosen by its level, so a level beyond the last farm would have none.
  if (MetaCtx().isFarm() && MetaCtx().farmEntity()->level().value > FarmExtensions::GetMaxFarmLevel())
    MetaCtx().farmEntity()->ReplaceLevel(FarmExtensions::GetMaxFarmLevel());
  if (!MetaCtx().isFarm()) {
    MetaEntity& farm = CreateAtLevelOne(FarmExtensions::GetFarmConfig(1).uniqueId().id);
    farm.setFarm(true);
    farm.AddSetLevel(1);
    farm.AddPiece(0);
  }
  RestoreConfigured(saved.buildings, MetaMatcher::Building);
  const ConfigEntity& config = FarmExtensions::GetFarmConfig(MetaCtx().farmEntity()->level().value);
  for (const std::string& id : config.farmConfig().buildings) {
    if (!ConfigManager::HasMetaEntity(id)) CreateAtLevelOne(id).setBuilding(true);
  }
}

void InitializePlots(const MetaSaveData& saved) {
  Restore(saved.plot);
  if (MetaCtx().isPlot()) return;
  MetaEntity& plot = CreateAtLevelOne(PlotExtensions::GetPlotConfig(1).uniqueId().id);
  plot.setPlot(true);
  plot.AddPiece(0);
}

void InitializeProducers(const MetaSaveData& saved) {
  RestoreConfigured(saved.producers, MetaMatcher::Producer);
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::Producer)) ProductionExtensions::RepairRestored(producer);
  for (const ConfigEntity& config : Unsaved(ConfigMatcher::ProducerConfig)) {
    MetaEntity& producer = CreateAtLevelOne(config.uniqueId().id);
    producer.setProducer(true);
    producer.AddProduce({});
    producer.AddReadyProducts({});
    producer.AddPurchasedSlots(config.producerConfig().initialPurchasedSlots);
  }
}

EventMetricsData FirstMetrics(const InGameEventConfigComponent& config) {
  return {.teaseDate = config.startDateTime.AddSeconds(-config.remindDuration),
          .startDate = config.startDateTime,
          .expireDate = config.startDateTime.AddSeconds(config.duration - 1)};
}

void InitializeInGameEvents(const MetaSaveData& saved) {
  RestoreConfigured(saved.inGameEvents, MetaMatcher::InGameEvent);
  for (const ConfigEntity& entry : Unsaved(ConfigMatcher::InGameEventConfig)) {
    const std::string& id = entry.uniqueId().id;
    const InGameEventConfigComponent& config = entry.inGameEventConfig();
    FunctionData data;
    const MetaEntityRef event =
        config.unlockFunc ? CreateTrigger(id, config.unlockFunc, &data) : MetaEntityRef(MetaCtx().CreateEntity());
    event->AddInGameEventStatus(InGameEventStatus::Disabled);
    event->setInGameEvent(true);
    event->AddUniqueId(id);
    event->AddEventMetrics(Within(id, [&] { return FirstMetrics(config); }));
  }
}

// Offers are not restored: each waits for its trigger again, until it has been bought.
void InitializeOffers() {
  for (const ConfigEntity& config : Unsaved(ConfigMatcher::TimedOfferConfig)) {
    const std::string& id = config.uniqueId().id;
    if (MetaCtx().purchasedProducts().products.Contains(id)) continue;
    CreateTrigger(id, config.timedOfferConfig().createCondition, nullptr)->AddUniqueId(id);
  }
}

}  // namespace

void InitializePlayerData(const std::optional<MetaSaveData>& record) {
  const MetaSaveData saved = record.value_or(MetaSaveData());
  MetaCtx().SetWorld(Constants::World::DEFAULT_WORLD);
  InitializeCurrencies(saved);
  InitializeTotals(saved);
  MetaCtx().setIntro(!record);
  InitializeBoosters(saved);
  InitializeBirds(saved);
  InitializeFarms(saved);
  InitializePlots(saved);
  InitializeProducers(saved);
  InitializeInGameEvents(saved);
  InitializeOffers();
}

}  // namespace kivo
