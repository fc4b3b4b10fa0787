#include "frame/startup/player_data.h"

#include "core/singleton.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/save/save_health.h"
#include "frame/save/save_service.h"
#include "frame/save/saved_ids.h"
#include "frame/save/saved_kind.h"
#include "frame/script/kivo_script.h"
#include "meta/farm/farm_extensions.h"
#include "meta/plot/plot_extensions.h"
#include "meta/production/production_extensions.h"

namespace kivo {
namespace {

using MC = MetaComponentsLookup;
using CC = ConfigComponentsLookup;

void Note(std::string_view what) { Singleton<SaveHealth>().NoteAltered(SaveService::kMetaKey, what); }

void AddAtLevelOne(MetaEntity& entity, const std::string& id) {
  entity.AddUniqueId(id);
  entity.AddLevel(1);
}

// How a new player's entity of each saved kind is made, from its configuration entry where it has one. A restored
// entity is given what it lacks of it.
void MakeCurrency(MetaEntity& currency, const ConfigEntity* config) {
  currency.AddUniqueId(config->uniqueId().id);
  currency.AddCurrency(config->currencyConfig().initialAmount);
}

void MakeBird(MetaEntity& bird, const ConfigEntity* config) {
  AddAtLevelOne(bird, config->uniqueId().id);
  bird.setBird(true);
  bird.AddPiece(0);
  bird.AddBirdStats({});
  bird.setLocked(true);
}

void MakeBuilding(MetaEntity& building, const ConfigEntity* config) {
  AddAtLevelOne(building, config->uniqueId().id);
  building.setBuilding(true);
}

void MakeProducer(MetaEntity& producer, const ConfigEntity* config) {
  AddAtLevelOne(producer, config->uniqueId().id);
  producer.setProducer(true);
  producer.AddProduce({});
  producer.AddReadyProducts({});
  producer.AddPurchasedSlots(config->producerConfig().initialPurchasedSlots);
}

EventMetricsData FirstMetrics(const InGameEventConfigComponent& config) {
  return {.teaseDate = config.startDateTime.AddSeconds(-config.remindDuration),
          .startDate = config.startDateTime,
          .expireDate = config.startDateTime.AddSeconds(config.duration - 1)};
}

// Its trigger is made by the entry's script, which only a new player's event runs.
void MakeEvent(MetaEntity& event, const ConfigEntity* config) {
  const std::string& id = config->uniqueId().id;
  event.AddInGameEventStatus(InGameEventStatus::Disabled);
  event.setInGameEvent(true);
  event.AddUniqueId(id);
  event.AddEventMetrics(Within(id, [&] { return FirstMetrics(config->inGameEventConfig()); }));
}

void MakeFarm(MetaEntity& farm, const ConfigEntity* /*config*/) {
  AddAtLevelOne(farm, FarmExtensions::GetFarmConfig(1).uniqueId().id);
  farm.setFarm(true);
  farm.AddSetLevel(1);
  farm.AddPiece(0);
}

void MakePlot(MetaEntity& plot, const ConfigEntity* /*config*/) {
  AddAtLevelOne(plot, PlotExtensions::GetPlotConfig(1).uniqueId().id);
  plot.setPlot(true);
  plot.AddPiece(0);
}

void MakeSleepTracker(MetaEntity& tracker, const ConfigEntity* /*config*/) {
  tracker.AddBirdsSleepTimer(0);
  tracker.AddBirdsSleepState(SleepState::DEACTIVE);
}

template <void (MetaEntity::*kAdd)(float, BoosterState)>
void MakeBooster(MetaEntity& booster, const ConfigEntity* /*config*/) {
  (booster.*kAdd)(0, BoosterState::READY);
  booster.setBooster(true);
}

// What the player holds of an entity whose entry a new version took out, and loses with it. The rest of a kind that
// the game makes for each entry is a new player's.
bool HoldsCurrency(const MetaEntity& currency) {
  return (currency.hasCurrency() && currency.currency().amount > 0) || currency.hasInfiniteCurrency() ||
         currency.hasExtraEnergyRecharge() || currency.isExtraRechargeLimit();
}

bool HoldsBird(const MetaEntity& bird) {
  return !bird.isLocked() || bird.hasEquipped() || (bird.hasPiece() && bird.piece().value > 0) ||
         (bird.hasLevel() && bird.level().value > 1);
}

bool HoldsBuilding(const MetaEntity& building) { return building.hasLevel() && building.level().value > 1; }

bool HoldsProducer(const MetaEntity& producer) {
  return producer.hasBuild() || producer.isEstablished() || (producer.hasLevel() && producer.level().value > 1) ||
         (producer.hasProduce() && !producer.produce().products.empty()) ||
         (producer.hasReadyProducts() && !producer.readyProducts().products.empty());
}

// Each level finished in an event that has started is a gift, opened when the player collects them after its end.
// Before it starts and once they are collected, it holds none.
bool HoldsGifts(const MetaEntity& event) {
  if (!event.hasInGameEventStatus() || !event.hasEventMetrics()) return false;
  const InGameEventStatus status = event.inGameEventStatus().value;
  return (status == InGameEventStatus::Started || status == InGameEventStatus::Ended) &&
         event.eventMetrics().data.playerLevel > 1;
}

constexpr int kOnce = SavedKind::kOnce;
constexpr SavedKind kCurrencies[] = {
    {.mark = MC::Currency, .config = CC::CurrencyConfig, .make = MakeCurrency, .held = HoldsCurrency}};
constexpr SavedKind kBirds[] = {{.mark = MC::Bird, .config = CC::BirdConfig, .make = MakeBird, .held = HoldsBird}};
constexpr SavedKind kSleepTracker[] = {{MC::BirdsSleepTimer, kOnce, MakeSleepTracker}};
constexpr SavedKind kBoosters[] = {{MC::SeedRain, kOnce, MakeBooster<&MetaEntity::AddSeedRain>},
                                   {MC::LuckySeed, kOnce, MakeBooster<&MetaEntity::AddLuckySeed>},
                                   {MC::DoubleSeed, kOnce, MakeBooster<&MetaEntity::AddDoubleSeed>},
                                   {MC::RichPlants, kOnce, MakeBooster<&MetaEntity::AddRichPlants>}};
constexpr SavedKind kFarms[] = {{MC::Farm, kOnce, MakeFarm}};
constexpr SavedKind kBuildings[] = {
    {.mark = MC::Building, .config = CC::BuildingConfig, .make = MakeBuilding, .held = HoldsBuilding}};
constexpr SavedKind kPlots[] = {{MC::Plot, kOnce, MakePlot}};
constexpr SavedKind kProducers[] = {
    {.mark = MC::Producer, .config = CC::ProducerConfig, .make = MakeProducer, .held = HoldsProducer}};
constexpr SavedKind kEvents[] = {
    {.mark = MC::InGameEvent, .config = CC::InGameEventConfig, .make = MakeEvent, .held = HoldsGifts}};

// Levels count from one, and the game never saves a lower one; an edited save may, and it reads as one, as a
// plant's level does.
void Restore(const SavedEntities& saved, std::span<const SavedKind> kinds) {
  if (!saved) return;
  const std::vector<MetaEntityRef> entities = WithinRecord(SaveService::kMetaKey, [&] {
    return EntitySerializationExtensions::DeserializeGroup(MetaCtx(), *saved, SaveService::kMetaKey);
  });
  for (MetaEntity& entity : entities) {
    if (entity.hasLevel() && entity.level().value < 1) {
      Note(fmt::format("{} had the level {}, and has 1", entity.ToString(), entity.level().value));
      entity.ReplaceLevel(1);
    }
    WithinRecord(SaveService::kMetaKey, [&] { SavedKinds::Complete(entity, kinds, SaveService::kMetaKey); });
  }
}

// The configuration entries of a kind that the player has no entity for yet.
std::vector<ConfigEntityRef> Unsaved(const Matcher<ConfigEntity>& kind) {
  std::vector<ConfigEntityRef> configs = ConfigManager::GetConfig(kind);
  std::erase_if(configs, [](const ConfigEntity& config) { return ConfigManager::HasMetaEntity(config.uniqueId().id); });
  return configs;
}

// A new player's entity for each configuration entry of the kind that the player has no entity for yet.
void MakeUnsaved(const SavedKind& kind) {
  for (const ConfigEntity& config : Unsaved(Matcher<ConfigEntity>(kind.config)))
    kind.make(MetaCtx().CreateEntity(), &config);
}

// Runs a script that makes the entity with the trigger for the entry `id`.
MetaEntityRef CreateTrigger(const std::string& id, const ScriptFunction& script, FunctionData* data) {
  return Within(id, [&] {
    if (!script) throw Error("its condition script is missing");
    return script->Execute(data).As<MetaEntityRef>();
  });
}

void InitializeCurrencies(const MetaSaveData& saved) {
  Restore(saved.currencies, kCurrencies);
  MakeUnsaved(kCurrencies[0]);
  for (MetaEntity& currency : MetaCtx().GetGroup(MetaMatcher::Currency).Snapshot()) {
    currency.setCurrencyRechargable(ConfigManager::GetConfig(currency.uniqueId().id)->hasCurrencyRechargeConfig());
  }
}

// The level-up promises a configured bird to the next chest of a key that it pays. A bird that no entry configures
// could never be given, and a queue under a key that names no currency is never taken: either is dropped, as a new
// player's queue never holds it.
void MendBirdRewardQueue(OrderedMap<std::string, std::vector<std::string>>& queue) {
  queue.EraseIf([](const auto& entry) {
    return !SavedIds::Keep(entry.first, {CC::CurrencyConfig}, SaveService::kMetaKey, "the key of promised birds");
  });
  for (auto& [key, birds] : queue) {
    const std::string what = fmt::format("a bird promised to a chest of '{}'", key);
    std::erase_if(birds, [&](const std::string& bird) {
      return !SavedIds::Keep(bird, {CC::BirdConfig}, SaveService::kMetaKey, what);
    });
  }
}

void InitializeTotals(const MetaSaveData& saved) {
  MetaContext& meta = MetaCtx();
  meta.SetCompletedOrder(saved.completedOrder);
  meta.SetStats(saved.statsData.value_or(StatsData()));
  MendBirdRewardQueue(meta.stats().data.birdRewardQueue);
  meta.setPermanentDoubleTap(saved.hasPermanentDoubleTap);
  meta.setPermanentSeedSpawnDecrease(saved.hasPermanentSeedSpawnDecrease);
  WithinRecord(SaveService::kMetaKey, [&] { saved.shopData.Load(); });
}

void InitializeBoosters(const MetaSaveData& saved) {
  Restore(saved.boosters, kBoosters);
  SavedKinds::EnsureOnce(kBoosters);
}

void InitializeBirds(const MetaSaveData& saved) {
  Restore(saved.birds, kBirds);
  Restore(saved.sleepTracker, kSleepTracker);
  SavedKinds::EnsureOnce(kSleepTracker);
  MakeUnsaved(kBirds[0]);
}

void InitializeFarms(const MetaSaveData& saved) {
  Restore(saved.metaFarm, kFarms);
  // The farm's look is chosen by its level, so a level beyond the last farm would have none.
  if (MetaCtx().isFarm() && MetaCtx().farmEntity()->level().value > FarmExtensions::GetMaxFarmLevel()) {
    Note(fmt::format("the farm's level {} lies beyond the last farm's", MetaCtx().farmEntity()->level().value));
    MetaCtx().farmEntity()->ReplaceLevel(FarmExtensions::GetMaxFarmLevel());
  }
  SavedKinds::EnsureOnce(kFarms);
  Restore(saved.buildings, kBuildings);
  const ConfigEntity& config = FarmExtensions::GetFarmConfig(MetaCtx().farmEntity()->level().value);
  for (const std::string& id : config.farmConfig().buildings) {
    if (!ConfigManager::HasMetaEntity(id)) MakeBuilding(MetaCtx().CreateEntity(), ConfigManager::GetConfig(id).Get());
  }
}

void InitializePlots(const MetaSaveData& saved) {
  Restore(saved.plot, kPlots);
  SavedKinds::EnsureOnce(kPlots);
}

void InitializeProducers(const MetaSaveData& saved) {
  Restore(saved.producers, kProducers);
  for (MetaEntity& producer : MetaCtx().GetGroup(MetaMatcher::Producer))
    ProductionExtensions::RepairRestored(producer, SaveService::kMetaKey);
  MakeUnsaved(kProducers[0]);
}

// An event waits for a level in a world. A world that no entry configures would keep it waiting for ever, so the
// event waits as a new player's does, by its entry's script.
void MendTrigger(MetaEntity& event) {
  const std::string& id = event.uniqueId().id;
  if (SavedIds::Keep(event.levelCompletedEventTrigger().worldId, {CC::WorldConfig}, SaveService::kMetaKey,
                     fmt::format("the world in which the event '{}' opens", id), "the event waits as a new one does"))
    return;
  const ScriptFunction& unlock = ConfigManager::GetConfig(id)->inGameEventConfig().unlockFunc;
  FunctionData data;
  const MetaEntityRef fresh = unlock ? CreateTrigger(id, unlock, &data) : MetaEntityRef();
  if (fresh && fresh->hasLevelCompletedEventTrigger()) {
    const auto& [level, worldId] = fresh->levelCompletedEventTrigger();
    event.ReplaceLevelCompletedEventTrigger(level, worldId);
  } else {
    event.RemoveLevelCompletedEventTrigger();
  }
  if (fresh) fresh->Destroy();
}

void InitializeInGameEvents(const MetaSaveData& saved) {
  Restore(saved.inGameEvents, kEvents);
  for (MetaEntity& event :
       MetaCtx()
           .GetGroup(MetaMatcher::AllOf(MetaMatcher::InGameEvent, MetaMatcher::LevelCompletedEventTrigger))
           .Snapshot())
    MendTrigger(event);
  for (const ConfigEntity& entry : Unsaved(ConfigMatcher::InGameEventConfig)) {
    const std::string& id = entry.uniqueId().id;
    const ScriptFunction& unlock = entry.inGameEventConfig().unlockFunc;
    FunctionData data;
    MakeEvent(unlock ? *CreateTrigger(id, unlock, &data) : MetaCtx().CreateEntity(), &entry);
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
