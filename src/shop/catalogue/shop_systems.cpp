/*
 * Assembles the shop's feature: offers are set up and triggered first, then clocks advance, and
 * purchases follow.
 */
#include "shop/catalogue/shop_systems.h"

#include "frame/services/game_services.h"
#include "frame/services/time_service.h"
#include "shop/catalogue/product_systems.h"
#include "shop/daily/daily_shop_systems.h"
#include "shop/purchases/purchase_system.h"
#include "shop/triggers/trigger_systems.h"

namespace kivo {

ShopSystems::ShopSystems(Contexts& contexts) {
  Add<InitializeShopProductsSystem>(contexts);
  Add<LevelCompletedShopTriggerSystem>(contexts);
  Add<PlotUnlockedShopTriggerSystem>(contexts);
  Add<TimedShopProductTimeSystem>(contexts, GameServices::Time());
  Add<RefreshingShopProductSystem>(contexts);
  Add<PurchaseCurrencyShopProductSystem>(contexts);
  Add<PurchaseDailyShopProductSystem>(contexts);
  // Placed after RefreshingShopProductSystem, whose refresh marks it turns into new deals and
  // reset counters.
  Add<RefreshDailyShopSystem>(contexts);
}

}  // namespace kivo
