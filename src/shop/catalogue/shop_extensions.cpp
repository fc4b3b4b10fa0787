/*
 * Answers what is on offer, at which price, and whether the shop is open, from the product
 * configurations, the player's purchases and the meta entities of the offers. Price selection
 * yields a position, a pack and an index, which CostOf turns back into a cost. Contents are learnt
 * by running the product's scripts in a sandbox. The diamond helpers form a chain from a failed
 * payment test to a message and then to the shop popup.
 */
#include "shop/catalogue/shop_extensions.h"

#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/script/function_data.h"
#include "frame/script/kivo_script.h"
#include "meta/currency/currency_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/shop_popup_properties.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"

namespace kivo::ShopExtensions {
namespace {

bool IsPayableWithoutDiamonds(const CostData& cost) {
  return cost.currencyId != Constants::Currency::DIAMOND &&
         CurrencyExtensions::CanAfford(cost.currencyId, cost.currencyAmount);
}

}  // namespace

ShopPrice GetShopCurrencyCost(const ConfigEntity& product, int pack) {
  const std::vector<CostData>& alternatives = product.currencyShopProductConfig().costMap.At(pack);
  // The search runs from the end: if index 2 cannot be paid but index 1 can, the result is index
  // 1. An empty list gives index -1.
  const int last = static_cast<int>(alternatives.size()) - 1;
  for (int index = last; index >= 0; --index) {
    if (IsPayableWithoutDiamonds(alternatives[index])) return {pack, index};
  }
  return {pack, last};
}

ShopPrice GetShopCurrencyCost(const ConfigEntity& product) {
  std::vector<int> packs;
  for (const auto& [pack, alternatives] : product.currencyShopProductConfig().costMap) packs.push_back(pack);
  // Largest first, so the loop can stop at the first payable pack. With packs 1, 5 and 10, where
  // 10 is too dear and 5 is not, the result is pack 5; if none can be paid, price is left at pack
  // 1.
  std::ranges::sort(packs, std::greater());

  ShopPrice price;
  for (const int pack : packs) {
    price = GetShopCurrencyCost(product, pack);
    // Tested again, because the call above returns a price even when nothing in the pack can be
    // paid.
    if (IsPayableWithoutDiamonds(CostOf(product, price))) break;
  }
  return price;
}

const CostData& CostOf(const ConfigEntity& product, ShopPrice price) {
  return At(product.currencyShopProductConfig().costMap.At(price.pack), price.index, "The prices of a pack");
}

bool IsKey(const std::string& currencyId) {
  return currencyId == Constants::Currency::GOLDEN_KEY || currencyId == Constants::Currency::NORMAL_KEY;
}

int PurchaseCount(const std::string& productId) {
  const auto* dates = MetaCtx().purchasedProducts().products.Find(productId);
  return dates ? static_cast<int>(dates->size()) : 0;
}

bool CanPurchaseProduct(const ConfigEntity& product) {
  const int limit = product.shopProductConfig().purchaseAmount;
  // A negative limit means no limit, and 0 means never for sale. With a limit of 3, two purchases
  // allow another and three do not.
  return limit < 0 || PurchaseCount(product.uniqueId().id) < limit;
}

bool IsOnOffer(const ConfigEntity& product) {
  if (!CanPurchaseProduct(product)) return false;
  // Without triggers or timing there is no offer entity to wait for, so the purchase limit alone
  // decides.
  if (product.shopProductConfig().triggerFunctions.empty() && !product.hasTimedShopProductConfig()) return true;
  const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(product.uniqueId().id);
  return offer && offer->isShopProduct();
}

bool HasFreePurchase(const ConfigEntity& product) {
  const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(product.uniqueId().id);
  // A refresh puts the counter back to 0 and so renews the free purchases: with an amount of 1, a
  // counter of 0 is free and 1 is not.
  return offer && offer->hasTimedPurchaseCounter() && product.hasTimedShopProductConfig() &&
         offer->timedPurchaseCounter().value < product.timedShopProductConfig().freePurchaseAmount;
}

FunctionData PreviewContent(const ConfigEntity& product) {
  FunctionData preview{.isSandbox = true, .item = product.uniqueId().id};
  for (const ScriptFunction& function : product.shopProductConfig().contentFunctions) function->Execute(&preview);
  return preview;
}

std::vector<RewardEntry> GetProductRewards(const ConfigEntity& product) {
  std::vector<RewardEntry> rewards;
  const auto append = [&](const auto& totals) {
    for (const auto& [id, amount] : totals) rewards.emplace_back(id, std::make_shared<RewardData>(amount));
  };
  FunctionData preview = PreviewContent(product);
  append(preview.Currencies());
  append(preview.Birds());
  append(preview.Boxes());
  return rewards;
}

// The configured level holds in the default world; elsewhere the shop opens from level 1.
int GetUnlockLevel() { return WorldHelper::IsDefaultWorld() ? ConfigCtx().shopConfig().unlockLevel : 1; }

bool IsUnlocked() { return MetaCtx().playerLevel().currentLevel >= GetUnlockLevel(); }

void OpenShopPopup(const std::string& source, const std::string& focus) {
  if (!IsUnlocked()) return;
  // Captures copies of both strings, so the callback does not depend on the caller's references.
  UIViews::Shop.Show([=](ShopPopupProperties& properties) {
    properties.source = source;
    properties.focus = focus;
  });
}

void ShowNotEnough(const std::string& currencyId) {
  UIHelper::ShowFlyingTextOnClick("Not enough \n" + currencyId + "s!", {0, 1, 0});
}

// The message appears even while the shop is locked, when OpenShopPopup returns without opening
// anything.
void OfferDiamonds(const std::string& source) {
  ShowNotEnough(Constants::Currency::DIAMOND);
  OpenShopPopup(source, Constants::Currency::DIAMOND);
}

bool RequireDiamonds(double price, const std::string& source) {
  if (CurrencyExtensions::CanAfford(Constants::Currency::DIAMOND, price)) return true;
  OfferDiamonds(source);
  return false;
}

// Withdraws nothing itself: 100 seconds left and 250 away gives -150, and
// TimedShopProductTimeSystem then destroys the offer. For an offer with an end date, that system
// computes the time anew and overwrites this result.
void AddOfflineTime(float seconds) {
  for (MetaEntity& offer : MetaCtx().GetGroup(MetaMatcher::TimedShopProduct))
    offer.timedShopProduct().remainingTime -= seconds;
  // A refresh date is a point in time, so nothing is subtracted; the flag makes
  // RefreshingShopProductSystem compare the date without waiting for its timer.
  for (MetaEntity& offer : MetaCtx().GetGroup(MetaMatcher::RefreshingShopProduct).Snapshot())
    offer.setRefreshShopProduct(true);
}

}  // namespace kivo::ShopExtensions
