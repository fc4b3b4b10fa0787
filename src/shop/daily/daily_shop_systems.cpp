/*
 * Sells the daily deals and renews offers that were marked as refreshed. A purchase request on a
 * deal is consumed, paid for, counted and then granted with a flying effect. Refreshing works
 * through a mark: the methods here and the refreshing clock just set it, and Execute later clears
 * it, redraws the deals if the offer is the daily shop, and resets the counter of free purchases.
 * Empty shelves are restocked at the start and after each batch.
 */
#include "shop/daily/daily_shop_systems.h"

#include "board/birds/bird_extensions.h"
#include "frame/config/config_manager.h"
#include "frame/util/dbg.h"
#include "meta/currency/currency_extensions.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/tutorial/tutorial_events.h"
#include "shop/catalogue/shop_extensions.h"
#include "shop/daily/daily_shop_extensions.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

using DailyShopExtensions::kDailyShopId;

// The kind of item decides where it goes: currency keeps the fractional amount, while bird pieces
// and warehouse goods take the whole count.
void Grant(const std::string& itemId, double amount, Vec2 from) {
  const ConfigEntity& item = *ConfigManager::GetConfig(itemId);
  const int count = SaturateCast<int>(amount);
  if (item.hasCurrencyConfig()) {
    CurrencyExtensions::AddCurrency(itemId, amount);
    FlyingObjectHelper::CreateCurrencyFlyingObjects(from, itemId, static_cast<float>(amount));
  } else if (item.hasBirdConfig()) {
    BirdExtensions::AddBirdPiece(itemId, count);
    FlyingObjectHelper::CreateBirdFlyingObjects(from, itemId);
  } else if (item.hasPlantConfig() || item.hasProductConfig()) {
    WarehouseExtensions::AddToWarehouse(itemId, count);
    FlyingObjectHelper::CreatePlantFlyingObject(from, itemId, count);
  }
}

void Purchase(MetaEntity& deal, Vec2 from) {
  // These are copies, so the old count, item and amount stay usable after the component is
  // replaced below.
  const auto [dealId, itemId, amount, count] = deal.dailyShopProduct();
  const auto [currency, price] = DailyShopExtensions::GetProductCost(deal);
  // Returns without a message, and the request has already been removed by then.
  if (!CurrencyExtensions::CanAfford(currency, price)) return;

  CurrencyExtensions::SpendCurrency(currency, price, CurrencyEventData{"daily_shop_item", itemId});
  deal.ReplaceDailyShopProduct(dealId, itemId, amount, count - 1);
  // count is the number left before this purchase: at 3 the deal stays open with 2 left, at 1 it
  // drops to 0 and is marked as purchased.
  deal.setDailyShopProductPurchased(count == 1);
  Grant(itemId, amount, from);
  TutorialEvents::DailyItemPurchased.SendEvent();
}

void MarkRefreshed(const std::string& productId) {
  if (const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(productId))
    offer->setShopProductRefreshCompleted(true);
}

void FinishRefresh(MetaEntity& offer) {
  offer.setShopProductRefreshCompleted(false);
  if (offer.uniqueId().id == kDailyShopId) DailyShopExtensions::CreateProducts();
  if (offer.hasTimedPurchaseCounter()) offer.ReplaceTimedPurchaseCounter(0);
  Dbg::Log(offer.uniqueId().id + " refreshed", "C0C0C0");
}

// Draws only if the daily shop has its entity and no deals exist at all; sold-out deals still
// count as stock.
void StockEmptyShelves() {
  if (ConfigManager::HasMetaEntity(kDailyShopId) && MetaCtx().GetGroup(MetaMatcher::DailyShopProduct).Empty())
    DailyShopExtensions::CreateProducts();
}

}  // namespace

void PurchaseDailyShopProductSystem::Execute(const MetaEntities& deals) {
  for (MetaEntity& deal : deals) {
    const Vec2 from = deal.purchaseDailyShopProduct().viewportPos;
    // Removed before the purchase is tried, so a request is handled once whether or not it
    // succeeds. The position is read first, as it goes with the component.
    deal.RemovePurchaseDailyShopProduct();
    if (!deal.isDailyShopProductPurchased()) Purchase(deal, from);
  }
}

// Only sets the marks; the deals and counters change when Execute handles them.
void RefreshDailyShopSystem::RefreshDailyShopRewards() {
  MarkRefreshed(kDailyShopId);
  MarkRefreshed("qm_shop_gold_1");
}

void RefreshDailyShopSystem::Initialize() {
  StockEmptyShelves();
  levelChanges_ = MetaCtx().playerLevelEntity()->SubscribePlayerLevel(this);
  // Recorded in the default world alone, since the level of another world says nothing about
  // progress here.
  if (WorldHelper::IsDefaultWorld()) homeLevel_ = MetaCtx().playerLevel().currentLevel;
}

// The deals of a new game were drawn when the player had a use for nothing.
void RefreshDailyShopSystem::OnPlayerLevel(MetaEntity&, int currentLevel) {
  if (!WorldHelper::IsDefaultWorld()) return;
  // With no level recorded yet, before equals currentLevel, so the first notice cannot count as
  // crossing the unlock level.
  const int before = std::exchange(homeLevel_, currentLevel).value_or(currentLevel);
  const int unlockLevel = ShopExtensions::GetUnlockLevel();
  // True just for the step across the threshold: with an unlock level of 5, going from 4 to 5 or
  // from 3 to 6 refreshes the deals, and 5 to 6 does not.
  if (before < unlockLevel && currentLevel >= unlockLevel) MarkRefreshed(kDailyShopId);
}

void RefreshDailyShopSystem::Execute(const MetaEntities& offers) {
  for (MetaEntity& offer : offers) {
    if (offer.isShopProductRefreshCompleted()) FinishRefresh(offer);
  }
  StockEmptyShelves();
}

}  // namespace kivo
