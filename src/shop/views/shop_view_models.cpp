/*
 * Feeds the shop's UI from configuration and from the live entities of the meta context. The
 * shop's view model lists the sections that have something on offer, a section lists its products,
 * and a product exposes its texts and rewards. Data passes down through Initialize: first a
 * section's configuration, then a product's offer or configuration. The shop's view model also
 * listens for changes and keeps the section that its notification is about, which the next opening
 * of the popup uses up. Two separate view models turn a product's remaining time into text.
 */
#include "shop/views/shop_view_models.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/script/function_data.h"
#include "frame/services/game_services.h"
#include "frame/util/time_helper.h"
#include "meta/currency/currency_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/shop_popups.h"
#include "screens/popups/ui_helper.h"
#include "services/game/analytics_handler_service.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/framework/ui_target_module.h"

namespace kivo {
namespace {

using M = MetaMatcher;

// A deal whose configuration is missing, or has no shop deal part, does not count as free.
bool IsFreeDeal(const MetaEntity& deal) {
  const ConfigEntityRef config = ConfigCtx().GetEntityWithUniqueId(deal.dailyShopProduct().dealId);
  return config && config->hasShopDealConfig() && config->shopDealConfig().currencyAmount == 0;
}

// Only the first currency of the previewed content is compared, so a product that lists the wanted
// currency second does not count.
bool GivesForFree(const ConfigEntity& product, const std::string& currency) {
  if (!ShopExtensions::HasFreePurchase(product)) return false;
  FunctionData preview = ShopExtensions::PreviewContent(product);
  return !preview.Currencies().empty() && preview.Currencies().begin()->first == currency;
}

// A word of the name of the first section that has something to pick up.
std::optional<std::string> SectionWorthAVisit() {
  // The order of the three checks is their priority: a key in hand wins over a free daily deal,
  // and that wins over a free refreshing product.
  for (const char* key : {Constants::Currency::GOLDEN_KEY, Constants::Currency::NORMAL_KEY}) {
    if (CurrencyExtensions::GetCurrency(key) > 0) return "chest";
  }
  for (const MetaEntity& deal : MetaCtx().GetGroup(M::DailyShopProduct)) {
    if (!deal.isDailyShopProductPurchased() && IsFreeDeal(deal)) return "daily";
  }
  const std::string& coin = WorldHelper::GetCurrentWorldCurrency();
  for (const MetaEntity& offer : MetaCtx().GetGroup(M::AllOf(M::RefreshingShopProduct, M::TimedPurchaseCounter))) {
    // An offer carries the same unique id as its product's configuration, which is how one leads
    // to the other.
    const ConfigEntityRef product = ConfigCtx().GetEntityWithUniqueId(offer.uniqueId().id);
    if (product && GivesForFree(*product, coin)) return coin;
  }
  return std::nullopt;
}

std::vector<ConfigEntityRef> ProductsOnOffer(const ConfigEntity& section) {
  std::vector<ConfigEntityRef> products;
  for (const std::string& id : section.shopCategory().bundles) {
    if (const ConfigEntityRef product = ConfigManager::GetConfig(id); ShopExtensions::IsOnOffer(*product))
      products.push_back(product);
  }
  return products;
}

// A product without timing, or with an end epoch of zero or less, always passes. Otherwise both
// ends are exclusive: at exactly the end time the product is already out.
bool IsWithinSaleWindow(const ConfigEntity& product) {
  if (!product.hasTimedShopProductConfig()) return true;
  const auto& timing = product.timedShopProductConfig();
  const DateTime now = DateTime::UtcNow();
  return timing.endDateEpoch <= 0 || (timing.startDateTime < now && now < timing.endDateTime);
}

}  // namespace

// The names given here must match those that SetProperty and OnPropertyChanged announce, or the
// bindings to a property would miss its changes.
void ShopViewModel::Describe(Class<ShopViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("IsShopAvailable", &ShopViewModel::isShopAvailable_);
  c.Property("HasNotification", &ShopViewModel::hasNotification_);
  c.Property("UnlockLevel", &ShopViewModel::unlockLevel_);
  c.Property("Elements", &ShopViewModel::elements_);
  c.Action("OpenShopPopup", &ShopViewModel::OpenShopPopup);
}

void ShopViewModel::Initialize(const Value&) {
  UpdateSections();
  UpdateAvailability();

  // The listener entity doubles as the mark that everything is subscribed, so a repeated
  // Initialize refreshes the values without listening twice.
  if (listener_) return;
  MetaContext& meta = MetaCtx();
  listener_ = meta.CreateEntity();
  listener_->AddAnyPlayerLevelListener(this);
  listener_->AddAnyCurrencyListener(this);
  listener_->AddAnyDailyShopProductListener(this);
  listener_->AddAnyDailyShopProductPurchasedListener(this);
  listener_->AddAnyShopProductRemovedListener(this);
  worldChanges_ = meta.worldEntity()->SubscribeWorld(this);
  purchases_ = meta.purchasedProductsEntity()->SubscribePurchasedProducts(this);
}

// Resetting the listener also clears the mark that Initialize checks, so a later Initialize
// subscribes again.
void ShopViewModel::Destroy() {
  listener_.Reset();
  worldChanges_.Reset();
  purchases_.Reset();
  SetProperty(elements_, {}, "Elements");
}

void ShopViewModel::OpenShopPopup() {
  GameServices::AnalyticsHandler().SendUIClickEvent("shop");
  // The exchange empties the focus as it is read, so one notification steers one opening. Later
  // openings get an empty section until UpdateNotification stores another.
  if (isShopAvailable_)
    ShopExtensions::OpenShopPopup("main", std::exchange(focus_, {}));
  else
    UIHelper::ShowFlyingTextOnClick("Unlocks\nsoon!", {0.25f, 1, 0});
}

// SectionWorthAVisit reads no currency amounts but those of the keys, so changes to other
// currencies are passed over.
void ShopViewModel::OnAnyCurrency(MetaEntity& currency, double) {
  if (ShopExtensions::IsKey(currency.uniqueId().id)) UpdateNotification();
}

void ShopViewModel::OnWorld(MetaEntity&, const std::string&) {
  UpdateAvailability();
  UpdateNotification();
}

void ShopViewModel::UpdateAvailability() {
  SetProperty(unlockLevel_, ShopExtensions::GetUnlockLevel(), "UnlockLevel");
  SetProperty(isShopAvailable_, ShopExtensions::IsUnlocked(), "IsShopAvailable");
}

void ShopViewModel::UpdateNotification() {
  const std::optional<std::string> section = SectionWorthAVisit();
  if (section) focus_ = *section;
  SetProperty(hasNotification_, section.has_value(), "HasNotification");
}

void ShopViewModel::UpdateSections() {
  // The list is changed in place, so the change has to be announced by hand once it is complete.
  elements_.clear();
  for (const std::string& id : WorldHelper::GetCurrentWorldConfigEntity().worldConfig().shopCategories) {
    const ConfigEntityRef section = ConfigManager::GetConfig(id);
    if (!ProductsOnOffer(*section).empty()) elements_.push_back({section, Template::Load(section->prefab().path)});
  }
  OnPropertyChanged("Elements");
  UpdateNotification();
}

void ShopCategoryViewModel::Describe(Class<ShopCategoryViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Name", &ShopCategoryViewModel::name_);
  c.Property("Elements", &ShopCategoryViewModel::elements_);
}

void ShopCategoryViewModel::Initialize(const Value& arg) {
  // The argument must hold a section's configuration; unlike a product, a section accepts nothing
  // else.
  const ConfigEntity& section = *arg.As<ConfigEntityRef>();
  SetProperty(name_, section.info().name, "Name");
  Owner().SetName(name_);

  elements_.clear();
  for (const ConfigEntityRef& product : ProductsOnOffer(section)) {
    if (!IsWithinSaleWindow(*product)) continue;
    // A product that has a live entity is handed on as that entity, otherwise as its
    // configuration. ShopProductViewModel::Initialize tells the two apart by type.
    const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(product->uniqueId().id);
    elements_.push_back({offer ? Value(offer) : Value(product), Template::Load(product->prefab().path)});
  }
  OnPropertyChanged("Elements");
}

void ShopProductViewModel::Describe(Class<ShopProductViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("Id", &ShopProductViewModel::id_);
  c.Property("Name", &ShopProductViewModel::name_);
  c.Property("Description", &ShopProductViewModel::description_);
  c.Property("Type", &ShopProductViewModel::type_);
  c.Property("IsTimed", &ShopProductViewModel::isTimed_);
  c.Property("Rewards", &ShopProductViewModel::rewards_);
  // Worked out on each read. The empty case needs its own answer because front() on an empty
  // vector is undefined.
  c.Property("FirstReward", [](const ShopProductViewModel& self) {
    return self.rewards_.empty() ? RewardEntry() : self.rewards_.front();
  });
  c.Action("OpenInfo", &ShopProductViewModel::OpenInfo);
}

void ShopProductViewModel::Initialize(const Value& arg) {
  // Both accepted kinds end up as a configuration in product_. Any other value returns early and
  // leaves the fields as they were, with nothing announced.
  if (const auto* offer = arg.TryAs<MetaEntityRef>())
    product_ = ConfigManager::GetConfig((*offer)->uniqueId().id);
  else if (const auto* product = arg.TryAs<ConfigEntityRef>())
    product_ = *product;
  else
    return;

  id_ = product_->uniqueId().id;
  name_ = product_->hasInfo() ? product_->info().name : "";
  description_ = product_->hasInfo() ? product_->info().description : "";
  type_ = product_->hasCurrencyShopProductConfig() ? PurchaseType::Currency : PurchaseType::None;
  isTimed_ = product_->hasTimedShopProductConfig();
  rewards_ = ShopExtensions::GetProductRewards(*product_);
  // The target is optional. Where there is one, its id follows the product each time the card is
  // set up.
  if (UITarget* const target = Owner().Find<UITarget>()) target->SetId(id_);
  // Announced together after all the fields are set, so a binding that reacts to one property
  // cannot read another that still belongs to the previous product.
  OnPropertyChanged("Id", "Name", "Description", "Type", "IsTimed", "Rewards", "FirstReward");
}

void ShopProductViewModel::OpenInfo() {
  // Outside a ShopPopup this does nothing, since the popup is what shows the information, placed
  // by the card's rectangle.
  if (ShopPopup* const shop = Owner().FindInParents<ShopPopup>()) shop->OpenPopup(Owner().Rectangle(), *product_);
}

void TimedShopProductViewModel::Describe(Class<TimedShopProductViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("RemainingTime", &TimedShopProductViewModel::remainingTime_);
}

void TimedShopProductViewModel::Initialize(const Value& arg) {
  // An empty argument keeps the earlier id, so the timer can be set up again for the same product.
  if (!arg.ToText().empty()) productId_ = arg.ToText();
  // The old subscription goes first, or the previous offer could still write its time here. The
  // text is then blanked, and stays blank if the product has no live offer.
  Destroy();
  SetProperty(remainingTime_, "", "RemainingTime");
  const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(productId_);
  if (!offer) return;
  changes_ = offer->SubscribeTimedShopProduct(this);
  // The present value is pushed by hand, so the text need not wait for the next change.
  if (offer->hasTimedShopProduct()) OnTimedShopProduct(*offer, offer->timedShopProduct().remainingTime);
}

void TimedShopProductViewModel::OnTimedShopProduct(MetaEntity&, float remainingTime) {
  SetProperty(remainingTime_, TimeHelper::FormatTime(remainingTime), "RemainingTime");
}

void RefreshingShopProductViewModel::Describe(Class<RefreshingShopProductViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("RemainingTime", &RefreshingShopProductViewModel::remainingTime_);
}

void RefreshingShopProductViewModel::Initialize(const Value& arg) {
  Destroy();
  SetProperty(remainingTime_, "", "RemainingTime");
  const MetaEntityRef offer = MetaCtx().GetEntityWithUniqueId(arg.ToText());
  if (!offer) return;
  changes_ = offer->SubscribeRefreshingShopProduct(this);
  // The 0 stands in for the check timer, which the handler ignores.
  if (offer->hasRefreshingShopProduct())
    OnRefreshingShopProduct(*offer, 0, offer->refreshingShopProduct().nextRefreshDate);
}

void RefreshingShopProductViewModel::OnRefreshingShopProduct(MetaEntity&, double, DateTime nextRefreshDate) {
  // Counted afresh from the clock at each call, with both times in UTC: a refresh due at 12:01:30
  // gives 90 seconds at 12:00:00. Between calls the text stands still.
  SetProperty(remainingTime_, TimeHelper::FormatTime((nextRefreshDate - DateTime::UtcNow()).TotalSeconds()),
              "RemainingTime");
}

}  // namespace kivo
