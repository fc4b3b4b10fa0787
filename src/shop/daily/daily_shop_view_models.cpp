/*
 * Turns the daily deals held as entities into a shelf list and one card per deal. The shelf
 * rereads the whole group when a deal appears or goes. A card copies its deal into bound fields
 * and refreshes them when the deal is marked purchased or the balance of its currency changes. A
 * tap buys nothing here: it puts a purchase request on the deal's entity, at once for a free deal
 * and after the confirmation popup for a paid one.
 */
#include "shop/daily/daily_shop_view_models.h"

#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/properties/shop_confirmation_popup_properties.h"
#include "screens/popups/ui_helper.h"
#include "screens/popups/ui_views.h"
#include "services/game/number_extensions.h"
#include "shop/catalogue/shop_extensions.h"
#include "shop/daily/daily_shop_extensions.h"
#include "shop/views/price_view_models.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

// The enabled check must come first: the reference may outlive its entity, and only a live one can
// be asked for its component.
bool IsOnShelf(const MetaEntityRef& deal) { return deal.IsEnabled() && deal->hasDailyShopProduct(); }

bool IsWantedByAnOrder(const std::string& itemId) {
  for (const GameEntity& order : GameCtx().GetGroup(GameMatcher::Order)) {
    if (order.order().requirements.Contains(itemId)) return true;
  }
  return false;
}

}  // namespace

void DailyShopViewModel::Describe(Class<DailyShopViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Products", &DailyShopViewModel::products_);
}

void DailyShopViewModel::Initialize(const Value&) {
  Rebuild();
  // The listeners sit on an entity of their own, so the shelf hears of every deal, including those
  // that do not exist yet.
  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyDailyShopProductListener(this);
  listener_->AddAnyDailyShopProductRemovedListener(this);
}

void DailyShopViewModel::Destroy() {
  products_.clear();
  listener_.Reset();
}

void DailyShopViewModel::Rebuild() {
  SetProperty(products_, MetaCtx().GetGroup(MetaMatcher::DailyShopProduct).ToVector(), "Products");
}

void DailyShopProductViewModel::Describe(Class<DailyShopProductViewModel>& c) {
  using Self = DailyShopProductViewModel;
  c.Base<ViewModelBase>();
  c.Property("RewardData", &Self::rewardData_);
  c.Property("DealId", &Self::dealId_);
  c.Property("Cost", &Self::cost_);
  c.Property("CostCurrency", &Self::costCurrency_);
  c.Property("Amount", &Self::amount_);
  c.Property("IsPurchased", &Self::isPurchased_);
  c.Property("IsFree", &Self::isFree_);
  c.Property("CanAfford", &Self::canAfford_);
  c.Property("IsOrderItem", &Self::isOrderItem_);
  c.Property("IsHardCurrency", [](const Self& self) { return self.costCurrency_ == Constants::Currency::DIAMOND; });
  c.Property("CanShowAmount", [](const Self& self) { return self.amount_ > 1; });
  c.Property("CanShowNotification", [](const Self& self) { return self.isFree_ && !self.isPurchased_; });
  c.Action("Purchase", &Self::Purchase);
  c.Action("PurchaseWithConfirmation", &Self::PurchaseWithConfirmation);
}

void DailyShopProductViewModel::Initialize(const Value& arg) {
  // A card can be initialised again with another deal, so the subscriptions to the previous one
  // are dropped first.
  Destroy();
  deal_ = arg.As<MetaEntityRef>();
  // Reset here because UpdateContent only ever turns it on.
  isOrderItem_ = false;
  soldOut_ = deal_->SubscribeDailyShopProductPurchased(this);
  currencyChanges_ = deal_->SubscribeAnyCurrency(this);
  UpdateContent();
}

void DailyShopProductViewModel::Destroy() {
  soldOut_.Reset();
  currencyChanges_.Reset();
}

void DailyShopProductViewModel::OnAnyCurrency(MetaEntity& currency, double) {
  // Every currency's change arrives here; only the one this deal is priced in can alter what the
  // card shows.
  if (currency.uniqueId().id == costCurrency_) UpdateContent();
}

void DailyShopProductViewModel::UpdateContent() {
  // Once the deal is gone the card keeps its last values, which is why the purchase methods test
  // the shelf again for themselves.
  if (!IsOnShelf(deal_)) return;
  const auto [dealId, itemId, amount, count] = deal_->dailyShopProduct();
  const auto [currency, price] = DailyShopExtensions::GetProductCost(*deal_);

  rewardData_ = {itemId, std::make_shared<RewardData>(amount)};
  dealId_ = dealId;
  amount_ = count;
  isPurchased_ = deal_->isDailyShopProductPurchased();
  isFree_ = price == 0;
  canAfford_ = isFree_ || CurrencyExtensions::CanAfford(currency, price);
  costCurrency_ = currency;
  cost_ = isFree_ ? "Free" : UIHelper::GetCurrencyRichText(currency) + NumberExtensions::FormatString(price);
  // Sticky: after an order has asked for the item, the mark stays for as long as the card shows
  // this deal, even if that order is gone by the next update.
  isOrderItem_ |= IsWantedByAnOrder(itemId);
  // Sent after all fields are set. The computed properties, such as CanShowNotification, have no
  // field of their own and must be named here, or the view would keep their old values.
  OnPropertyChanged("RewardData", "DealId", "IsPurchased", "CanShowNotification", "Cost", "IsHardCurrency", "Amount",
                    "CanShowAmount", "IsFree", "CostCurrency", "CanAfford", "IsOrderItem");
  if (UITarget* const target = Owner().Find<UITarget>()) target->SetId(dealId);
}

// The order of the cases matters: a missing or used up deal is ruled out before its price counts,
// and a free one skips the confirmation.
void DailyShopProductViewModel::Purchase() {
  if (!IsOnShelf(deal_) || deal_->dailyShopProduct().count <= 0)
    UIHelper::ShowFlyingTextOnClick("Out of stock!", {0, 1, 0});
  else if (isFree_)
    deal_->ReplacePurchaseDailyShopProduct(FlyingObjectHelper::ViewportPointOf(Owner()));
  else if (canAfford_)
    PurchaseWithConfirmation();
  else
    ShopExtensions::ShowNotEnough(costCurrency_);
}

void DailyShopProductViewModel::PurchaseWithConfirmation() {
  if (!IsOnShelf(deal_)) return;
  // The popup gets copies of the deal reference, reward and cost, not the card itself, so it does
  // not depend on the card staying alive.
  UIViews::ShopConfirmation.Show(
      [deal = deal_, reward = rewardData_,
       cost = DailyShopExtensions::GetProductCost(*deal_)](ShopConfirmationPopupProperties& properties) {
        properties.name = ConfigManager::GetConfig(reward.first)->info().name;
        properties.rewards = {reward};
        properties.costCurrency = cost.currencyId;
        properties.costAmount = cost.currencyAmount;
        // Tested again on confirmation, since the deal may have been replaced while the popup was
        // open.
        properties.purchase = [deal] {
          if (IsOnShelf(deal)) deal->ReplacePurchaseDailyShopProduct(kConfirmationPoint);
        };
      });
}

}  // namespace kivo
