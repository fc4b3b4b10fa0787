// Which entities, and which of their components, go into each save record.
#include "board/birds/bird_extensions.h"
#include "core/singleton.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/save/save_data.h"
#include "frame/save/save_health.h"
#include "frame/save/save_service.h"
#include "frame/save/saved_ids.h"

namespace kivo {
namespace {

using namespace EntitySerializationExtensions;
using G = GameComponentsLookup;
using M = MetaComponentsLookup;
using C = ConfigComponentsLookup;

ComponentMapList Capture(const Matcher<GameEntity>& matcher, ComponentKinds kinds) {
  return ToComponentMapList(GameCtx().GetGroup(matcher), kinds);
}

ComponentMapList Capture(const Matcher<MetaEntity>& matcher, ComponentKinds kinds) {
  return ToComponentMapList(MetaCtx().GetGroup(matcher), kinds);
}

SavedPurchases CapturePurchases() {
  return MetaCtx().hasPurchasedProducts() ? SavedPurchases(MetaCtx().purchasedProducts().products) : std::nullopt;
}

// A deal names its entry, which prices it, and the item that it grants. One that names nothing configured, as a new
// version that took the deal out leaves it, is left out without a note: the player owns nothing of it, and the shelves
// are stocked afresh once they are empty.
bool IsKnownDeal(const MetaEntity& deal) {
  const auto& [dealId, itemId, amount, count] = deal.dailyShopProduct();
  return SavedIds::Configured(dealId, {C::ShopDealConfig}) &&
         SavedIds::Configured(itemId, {C::CurrencyConfig, C::BirdConfig, C::PlantConfig, C::ProductConfig});
}

}  // namespace

BoardSaveData BoardSaveData::Create() {
  BoardSaveData data;
  data.objects =
      Capture(GameMatcher::AllOf(GameMatcher::Plant, GameMatcher::BoardObject).NoneOf(GameMatcher::Order),
              {G::ConfigId, G::UniqueId, G::PlantProducing, G::Position, G::GoldenSeed, G::PlantReadyToCollect});
  data.activeOrders = Capture(GameMatcher::Order, {G::UniqueId, G::RichTrader, G::Plant, G::Product, G::Order});
  data.collectables = Capture(GameMatcher::Collectable, {G::ConfigId, G::Collectable, G::Butterfly, G::Gold,
                                                         G::WorldCurrency, G::Prefab, G::Product, G::Position});
  data.sessionMetrics = Capture(GameMatcher::LevelSession, {G::LevelSession});
  return data;
}

WorldSaveData WorldSaveData::Create() {
  MetaContext& meta = MetaCtx();
  WorldSaveData data;
  data.worldId = meta.world().id;
  data.plants = Capture(MetaMatcher::Plant, {M::Plant, M::UniqueId, M::Level, M::Locked});
  data.butterflyEvent = Capture(MetaMatcher::ButterflyEvent, {M::ButterflyEvent, M::Piece, M::UniqueId,
                                                              M::ButterflyEventStats, M::Level, M::LevelUp});
  data.warehouse = meta.hasWarehouse() ? meta.warehouse().plants : OrderedMap<std::string, int>();
  data.playerLevel = meta.playerLevel().currentLevel;
  data.xp = ConfigManager::GetMetaEntity(Constants::Currency::XP)->currency().amount;
  return data;
}

ShopData ShopData::Create() {
  return {
      .shopProducts = Capture(MetaMatcher::ShopProduct, {M::ShopProduct, M::UniqueId, M::TimedShopProduct,
                                                         M::TimedPurchaseCounter, M::RefreshingShopProduct}),
      .dailyShop = Capture(MetaMatcher::DailyShopProduct, {M::DailyShopProduct, M::DailyShopProductPurchased}),
      .purchasedProducts = CapturePurchases(),
  };
}

void ShopData::Load() const {
  if (shopProducts) {
    for (MetaEntity& product : DeserializeGroup(MetaCtx(), *shopProducts, SaveService::kMetaKey)) {
      // An offer is told by its unique id, which names its entry, and the catalogue makes it anew where it is still
      // configured. One without is noted, since the game writes none; one whose entry a new version took out is
      // left out as the deals are.
      if (!product.hasUniqueId())
        Singleton<SaveHealth>().NoteAltered(SaveService::kMetaKey, fmt::format("{} is left out", product.ToString()));
      else if (SavedIds::Configured(product.uniqueId().id, {C::ShopProductConfig}))
        continue;
      product.Destroy();
    }
  }
  if (dailyShop) {
    for (MetaEntity& deal : DeserializeGroup(MetaCtx(), *dailyShop, SaveService::kMetaKey)) {
      if (deal.hasDailyShopProduct() && !IsKnownDeal(deal)) deal.Destroy();
    }
  }
  MetaCtx().SetPurchasedProducts(purchasedProducts.value_or(SavedPurchases::value_type()));
}

MetaSaveData MetaSaveData::Create() {
  MetaContext& meta = MetaCtx();
  BirdExtensions::SetBirdStats();
  MetaSaveData data;
  data.currencies =
      Capture(MetaMatcher::Currency, {M::Currency, M::CurrencyRecharge, M::UniqueId, M::ExtraEnergyRecharge,
                                      M::InfiniteCurrency, M::ExtraRechargeLimit});
  data.offers = Capture(MetaMatcher::TimedOffer, {M::TimedOffer, M::UniqueId});
  data.birds =
      Capture(MetaMatcher::Bird, {M::Bird, M::UniqueId, M::Level, M::Piece, M::Locked, M::BirdStats, M::Equipped});
  data.boosters = Capture(MetaMatcher::Booster,
                          {M::Booster, M::SeedRain, M::DoubleSeed, M::BonusTime, M::RichPlants, M::LuckySeed});
  data.sleepTracker = Capture(MetaMatcher::BirdsSleepTimer, {M::BirdsSleepTimer, M::BirdsSleepState});
  data.metaFarm = Capture(MetaMatcher::Farm, {M::Farm, M::Level, M::SetLevel, M::Piece, M::UniqueId});
  data.buildings = Capture(MetaMatcher::Building, {M::Building, M::Level, M::UniqueId});
  data.plot = Capture(MetaMatcher::Plot, {M::Plot, M::Level, M::Piece, M::UniqueId});
  data.producers = Capture(MetaMatcher::Producer, {M::Producer, M::PurchasedSlots, M::Produce, M::ReadyProducts,
                                                   M::Level, M::Build, M::Established, M::UniqueId});
  data.inGameEvents = Capture(MetaMatcher::InGameEvent, {M::LevelCompletedEventTrigger, M::InGameEvent,
                                                         M::InGameEventStatus, M::EventMetrics, M::UniqueId});
  if (meta.hasDailyReward()) data.dailyReward = ToComponentMap(*meta.dailyRewardEntity(), {M::DailyReward});
  data.purchasedProducts = CapturePurchases();
  if (meta.hasStats()) data.statsData = meta.stats().data;
  data.completedOrder = meta.completedOrder().value;
  data.hasPermanentDoubleTap = meta.isPermanentDoubleTap();
  data.hasPermanentSeedSpawnDecrease = meta.isPermanentSeedSpawnDecrease();
  data.shopData = ShopData::Create();
  return data;
}

}  // namespace kivo
