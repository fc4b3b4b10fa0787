/*
 * Draws the day's deals and prices them. CreateProducts clears the old deals, offers the first
 * configured one and fills up with a weighted draw among those the player can use. A deal entity
 * stores its id, item, amount and purchase limit but no price, so GetProductCost looks the
 * configuration up again.
 */
#include "shop/daily/daily_shop_extensions.h"

#include "board/birds/bird_extensions.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/util/dbg.h"
#include "frame/util/random_utils.h"

namespace kivo::DailyShopExtensions {
namespace {

constexpr int kDrawnDeals = 5;

// A currency counts from the level that unlocks birds, a bird while it is unlocked and not maxed
// out, and a plant or product once the warehouse lists it. Anything else is left out of the draw.
bool IsOfUse(const std::string& itemId) {
  if (!ConfigManager::HasConfig(itemId)) return false;
  const ConfigEntity& item = *ConfigManager::GetConfig(itemId);
  if (item.hasCurrencyConfig()) return MetaCtx().playerLevel().currentLevel >= BirdExtensions::GetBirdUnlockLevel();
  if (item.hasBirdConfig())
    return !ConfigManager::GetMetaEntity(itemId)->isLocked() && !BirdExtensions::IsBirdMaxOut(itemId);
  return (item.hasPlantConfig() || item.hasProductConfig()) && MetaCtx().warehouse().plants.Contains(itemId);
}

void Offer(const ConfigEntity& deal) {
  const auto& config = deal.shopDealConfig();
  const int amount = EngineRandom().Range(config.minAmount, config.maxAmount);
  MetaCtx().CreateEntity().AddDailyShopProduct(deal.uniqueId().id, config.itemId, amount, config.purchaseLimit);
}

}  // namespace

void CreateProducts() {
  for (MetaEntity& deal : MetaCtx().GetGroup(MetaMatcher::DailyShopProduct).Snapshot()) deal.Destroy();

  const std::vector<ConfigEntityRef> deals = ConfigManager::GetConfig(ConfigMatcher::ShopDealConfig);
  if (deals.empty()) return;
  // The first deal skips both the draw and the test of use, so it is there even for a player who
  // can use nothing else.
  Offer(*deals.front());

  OrderedMap<std::string, float> pool;
  for (const ConfigEntityRef& deal : std::span(deals).subspan(1)) {
    if (IsOfUse(deal->shopDealConfig().itemId)) pool[deal->uniqueId().id] = deal->shopDealConfig().weight;
  }
  for (int drawn = 0; drawn < kDrawnDeals && !pool.empty(); ++drawn) {
    const std::string dealId = DictionaryExtensions::GetWeightedRandom(pool);
    Offer(*ConfigManager::GetConfig(dealId));
    // Taken out once drawn, so a deal cannot appear twice; a pool of three gives three drawn
    // deals, not five.
    pool.Erase(dealId);
  }
}

CostData GetProductCost(const MetaEntity& deal) {
  const auto& offer = deal.dailyShopProduct();
  const ConfigEntityRef config = ConfigCtx().GetEntityWithUniqueId(offer.dealId);
  // A deal whose configuration is gone still gets a price, 1 gold, and the error is logged.
  if (!config || !config->hasShopDealConfig()) {
    Dbg::LogError(offer.dealId + " doesnt have cost definition.");
    return {Constants::Currency::GOLD, 1};
  }
  const double total = config->shopDealConfig().currencyAmount * offer.amount;
  // Rounds down, but to no less than 1 unless the total is 0.5 or lower, which is free: 7.9 costs
  // 7, 0.6 costs 1 and 0.5 costs 0.
  return {config->shopDealConfig().currencyId, total <= 0.5 ? 0 : std::max(1.0, std::floor(total))};
}

}  // namespace kivo::DailyShopExtensions
