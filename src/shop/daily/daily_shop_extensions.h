// The day's deals. Each is a meta entity with `DailyShopProduct`, drawn from the configurations with `ShopDealConfig`.
#pragma once

#include "entities/contexts.h"

namespace kivo::DailyShopExtensions {

// The product whose schedule renews the deals. Without its offer there is no daily shop.
inline constexpr const char* kDailyShopId = "qm_shop_daily";

// Replaces the deals with the first configured one, and up to five of those that the player has a use for.
void CreateProducts();

CostData GetProductCost(const MetaEntity& deal);

}  // namespace kivo::DailyShopExtensions
