/*
 * Makes the shop's view models, popups and navigation component known to the class registry, and
 * ties two console commands directly to existing functions, one that opens the shop popup and one
 * that refreshes the daily shop's rewards, so that the commands hold no logic of their own.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "screens/popups/shop_popups.h"
#include "shop/daily/daily_shop_systems.h"
#include "shop/daily/daily_shop_view_models.h"
#include "shop/views/price_view_models.h"
#include "shop/views/shop_pack_navigation.h"
#include "shop/views/shop_view_models.h"

namespace kivo {

void RegisterShopViews(ClassRegistry& classes) {
  classes.Add<ShopViewModel, ShopCategoryViewModel, ShopProductViewModel, TimedShopProductViewModel,
              RefreshingShopProductViewModel>();
  classes.Add<CurrencyShopProductViewModel, CurrencyShopProductElementViewModel, ShopPackNavigation, ItemChestViewModel,
              EpicBirdCounterViewModel>();
  classes.Add<DailyShopViewModel, DailyShopProductViewModel>();
  classes.Add<ShopPopup, ShopConfirmationPopup, ShopInformationPopup, ShopRedirectPopup, UIRewardNode>();
}

void RegisterShopViewsCommands(ConsoleCommands& console) {
  console.Add("shop", &ShopPopup::Open);
  console.Add("refresh_daily_shop_deals", &RefreshDailyShopSystem::RefreshDailyShopRewards);
}

}  // namespace kivo
