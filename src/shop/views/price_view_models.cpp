/*
 * Shows what a product costs and turns taps into purchase requests. CurrencyShopProductViewModel
 * lists a product's packs, and each pack initialises an element that picks a price, derives its
 * display flags from it and recomputes them whenever a currency or the offer's refresh schedule
 * changes. A purchase leaves here as a new meta entity, either directly or through the
 * confirmation popup. The two chest view models only count down, from the purchase history and
 * from the player's stats.
 */
#include "shop/views/price_view_models.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/script/function_data.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/properties/shop_confirmation_popup_properties.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "services/game/number_extensions.h"
#include "shop/purchases/chest_rarity_function.h"
#include "ui/flying/flying_object_helper.h"

namespace kivo {
namespace {

// Nothing is charged here: the entity only records the product, the pack, the index of the chosen
// cost and the point the tap came from.
void Request(const ConfigEntity& product, ShopPrice price, Vec2 from) {
  MetaCtx().CreateEntity().AddPurchaseCurrencyShopProduct(product.uniqueId().id, price.pack, price.index, from);
}

}  // namespace

void CurrencyShopProductViewModel::Describe(Class<CurrencyShopProductViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("CurrentOption", &CurrencyShopProductViewModel::currentOption_);
  c.Property("CurrencyOptions", &CurrencyShopProductViewModel::currencyOptions_);
}

void CurrencyShopProductViewModel::Initialize(const Value& arg) {
  const ConfigEntityRef product = ConfigManager::GetConfig(arg.As<std::string>());
  currentOption_.reset();
  currencyOptions_.clear();
  // Only the pack sizes are taken. Which of a pack's alternative costs applies is settled by each
  // element in UpdatePrice.
  for (const auto& [pack, alternatives] : product->currencyShopProductConfig().costMap)
    currencyOptions_.push_back({product, pack});
  if (!currencyOptions_.empty()) currentOption_ = {product, ShopExtensions::GetShopCurrencyCost(*product).pack};
  OnPropertyChanged("CurrentOption", "CurrencyOptions");
}

void CurrencyShopProductElementViewModel::Describe(Class<CurrencyShopProductElementViewModel>& c) {
  using Self = CurrencyShopProductElementViewModel;
  c.Base<ViewModelBase>();
  c.Property("IsHardCurrency", &Self::isHardCurrency_);
  c.Property("IsKeyCurrency", &Self::isKeyCurrency_);
  c.Property("CurrentCost", &Self::currentCost_);
  c.Property("CostCurrency", &Self::costCurrency_);
  c.Property("CurrentAmount", &Self::currentAmount_);
  c.Property("OpenAmount", [](const Self& self) { return std::to_string(self.price_.pack); });
  c.Property("CanAfford", &Self::canAfford_);
  c.Property("CostString", &Self::costString_);
  c.Property("IsFree", &Self::isFree_);
  c.Property("CanShowNextFreeTimer", &Self::canShowNextFreeTimer_);
  c.Property("CanPurchaseAll", &Self::canPurchaseAll_);
  c.Action("Purchase", &Self::Purchase);
  c.Action("PurchaseAll", &Self::PurchaseAll);
  c.Action("PurchaseWithConfirmation", &Self::PurchaseWithConfirmation);
}

void CurrencyShopProductElementViewModel::Initialize(const Value& arg) {
  // Drops the subscriptions of an earlier pack first, so that the early return below leaves none
  // behind.
  Destroy();
  const auto* pack = arg.TryAs<ShopPack>();
  if (!pack || !pack->product) return;
  product_ = pack->product;
  price_.pack = pack->amount;
  UpdatePrice();

  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyCurrencyListener(this);
  // A product without an offer entity has no schedule to follow, and then only currency changes
  // refresh its price.
  if (const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(product_->uniqueId().id))
    schedule_ = offer->SubscribeRefreshingShopProduct(this);
}

void CurrencyShopProductElementViewModel::Destroy() {
  listener_.Reset();
  schedule_.Reset();
}

void CurrencyShopProductElementViewModel::UpdatePrice() {
  // The pack size goes in unchanged, but the cost index may come back different as the purse
  // changes. This must come first, since Cost() reads price_.
  price_ = ShopExtensions::GetShopCurrencyCost(*product_, price_.pack);
  const auto& [currency, amount] = Cost();
  const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(product_->uniqueId().id);

  // Without an offer entity there is no free purchase to look up, so only a cost of 0 counts as
  // free.
  isFree_ = offer ? ShopExtensions::HasFreePurchase(*product_) : amount == 0;
  canShowNextFreeTimer_ = offer && offer->hasTimedPurchaseCounter() && !isFree_;
  canAfford_ = isFree_ || CurrencyExtensions::CanAfford(currency, amount);
  canPurchaseAll_ = AffordableCount() >= 2;
  // Both currency flags are off while the product is free, so code that needs the currency itself
  // has to ask Cost().
  isHardCurrency_ = !isFree_ && currency == Constants::Currency::DIAMOND;
  isKeyCurrency_ = !isFree_ && ShopExtensions::IsKey(currency);
  currentCost_ = NumberExtensions::FormatString(amount);
  costCurrency_ = UIHelper::GetCurrencyRichText(currency);
  currentAmount_ = NumberExtensions::FormatString(CurrencyExtensions::GetCurrency(currency));
  costString_ = isFree_ ? "Free" : costCurrency_ + currentCost_;
  OnPropertyChanged("IsHardCurrency", "IsKeyCurrency", "CurrentCost", "CostCurrency", "CurrentAmount", "OpenAmount",
                    "CanAfford", "CostString", "IsFree", "CanShowNextFreeTimer", "CanPurchaseAll");
}

int CurrencyShopProductElementViewModel::AffordableCount() const {
  const auto& [currency, amount] = Cost();
  // A cost of 0 counts as one purchase, which also avoids dividing by zero. With 30 keys at 10 a
  // pack the result is 3.
  return amount > 0 ? SaturateCast<int>(CurrencyExtensions::GetCurrency(currency) / amount) : 1;
}

void CurrencyShopProductElementViewModel::Purchase() {
  // canAfford_ is also true for a free product, so a free purchase cannot end up in this branch.
  if (!canAfford_)
    ShopExtensions::ShowNotEnough(Cost().currencyId);
  else if (isFree_ || isKeyCurrency_)
    Request(*product_, price_, FlyingObjectHelper::ViewportPointOf(Owner()));
  else
    PurchaseWithConfirmation();
}

void CurrencyShopProductElementViewModel::PurchaseAll() {
  if (!ShopExtensions::IsKey(Cost().currencyId)) return;
  const Vec2 from = FlyingObjectHelper::ViewportPointOf(Owner());
  // The count is taken once, before the first request, and every request carries the same price: 3
  // affordable packs make 3 separate entities.
  for (int left = AffordableCount(); left > 0; --left) Request(*product_, price_, from);
}

void CurrencyShopProductElementViewModel::PurchaseWithConfirmation() {
  // Refreshes the price before it is captured. The popup holds its own copies of product and
  // price, so its purchase goes by the price it was opened with, even if this element changes
  // meanwhile.
  UpdatePrice();
  UIViews::ShopConfirmation.Show([product = product_, price = price_](ShopConfirmationPopupProperties& properties) {
    const CostData& cost = ShopExtensions::CostOf(*product, price);
    properties.name = product->info().name;
    for (const auto& [id, reward] : ShopExtensions::GetProductRewards(*product))
      properties.rewards.emplace_back(id, reward);
    properties.costCurrency = cost.currencyId;
    properties.costAmount = cost.currencyAmount;
    properties.purchase = [product, price] { Request(*product, price, kConfirmationPoint); };
  });
}

void ItemChestViewModel::Describe(Class<ItemChestViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("RemainingUnlocksToGetSpecial", [](const ItemChestViewModel& self) { return self.remaining_[0]; });
  c.Property("RemainingUnlocksToGetSpecial2", [](const ItemChestViewModel& self) { return self.remaining_[1]; });
}

void ItemChestViewModel::Initialize(const Value& arg) {
  Destroy();
  // An empty argument keeps the product that is already held.
  if (!arg.ToText().empty()) product_ = ConfigManager::GetConfig(arg.ToText());
  UpdateValues();
  purchases_ = MetaCtx().purchasedProductsEntity()->SubscribePurchasedProducts(this);
}

void ItemChestViewModel::UpdateValues() {
  if (!product_) return;
  // The chest's definition is found by previewing the product's content. A product whose preview
  // names none keeps its counters as they were.
  const FunctionData preview = ShopExtensions::PreviewContent(*product_);
  const auto* definition = preview.FindReturnData<std::string>(GetBirdChestRarityKSF::kDefinitionKey);
  if (!definition) return;

  const int purchases = ShopExtensions::PurchaseCount(product_->uniqueId().id);
  size_t row = 0;
  for (const auto& [interval, odds] : ConfigManager::GetConfig(*definition)->itemChestConfig().weightMap) {
    if (interval >= 0 && row < remaining_.size())
      remaining_[row++] = interval == 0 ? 0 : interval - purchases % interval;
  }
  OnPropertyChanged("RemainingUnlocksToGetSpecial", "RemainingUnlocksToGetSpecial2");
}

void EpicBirdCounterViewModel::Describe(Class<EpicBirdCounterViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Count", &EpicBirdCounterViewModel::count_);
}

void EpicBirdCounterViewModel::Initialize(const Value&) {
  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyCurrencyListener(this);
  UpdateCount();
}

void EpicBirdCounterViewModel::UpdateCount() {
  // Recomputed on currency changes, not on a change of the stat itself. With a guarantee at 20 and
  // 7 purchases without an Epic bird, the count is 13.
  SetProperty(
      count_,
      ConfigCtx().birdsConfig().guarenteedEpicBirdChestCount - MetaCtx().stats().data.goldenKeyPurchaseWithoutEpicBird,
      "Count");
}

}  // namespace kivo
