/*
 * Keeps a currency counter's text in step with the stored amount and the coins on their way.
 * Initialize ties three sources to Refresh: a change of the currency, a flying object created and
 * a flying object reached. Each Refresh works the amount out from scratch, so no running total can
 * drift. Destroy unties all three.
 */
#include "ui/viewmodels/currency_view_model.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/currency/currency_extensions.h"
#include "screens/popups/ui_helper.h"
#include "services/game/number_extensions.h"
#include "shop/catalogue/shop_extensions.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"

namespace kivo {
namespace {

// Null for a flying object that is no coin, and for a coin of another currency; being listed under
// the same image asset does not settle either.
const CurrencyFlyingObjectData* AsCoinOf(const FlyingObjectData& data, const std::string& currencyId) {
  const auto* const coin = dynamic_cast<const CurrencyFlyingObjectData*>(&data);
  return coin && coin->currencyId == currencyId ? coin : nullptr;
}

}  // namespace

double ShownCurrencyAmount(const std::string& currencyId) {
  float inFlight = 0;
  // Without a configuration (the lookup reports it) there is no asset to look under, so nothing is in flight.
  const ConfigEntityRef config = ConfigManager::GetConfig(currencyId);
  const std::vector<FlyingRecord>* flying =
      config && config->hasCurrencyConfig()
          ? FlyingObjectHelper::Module().GetFlyingObjectsWithId(config->currencyConfig().floatingImageAsset)
          : nullptr;
  if (flying) {
    for (const FlyingRecord& data : *flying) {
      // A coin that has arrived may still be listed, so isReached decides whether it is held back.
      if (const auto* coin = AsCoinOf(*data, currencyId); coin && !coin->isReached) inFlight += coin->currencyAmount;
    }
  }
  // With 120 stored and coins of 5 and 10 in flight the result is 105. A negative sum in flight
  // counts as 0, so it cannot lift the result above what is stored.
  return CurrencyExtensions::GetCurrency(currencyId) - std::max(inFlight, 0.f);
}

void CurrencyViewModel::Describe(Class<CurrencyViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Field("currencyId", &CurrencyViewModel::currencyId_);
  c.Property("Amount", &CurrencyViewModel::amount_);
  c.Action("OpenShop", &CurrencyViewModel::OpenShop);
  c.Action("ShowFloatingText", &CurrencyViewModel::ShowFloatingText);
}

void CurrencyViewModel::Initialize(const Value&) {
  const MetaEntityRef currency = MetaCtx().GetEntityWithUniqueId(currencyId_);
  // Without an entity for the currency nothing is subscribed and Amount is not refreshed.
  if (!currency) return;
  Destroy();
  changes_ = currency->SubscribeCurrency(this);
  // Serves both signals, since a new coin lowers the shown amount and an arrival raises it. It
  // captures this, so the connections must end with the object.
  const auto onCoin = [this](const FlyingObjectData& data) {
    if (AsCoinOf(data, currencyId_)) Refresh();
  };
  coinCreated_ = FlyingObjectHelper::Module().OnFlyingObjectCreated.Connect(onCoin);
  coinReached_ = FlyingObjectHelper::Module().OnFlyingObjectReached.Connect(onCoin);
  Refresh();
}

void CurrencyViewModel::Destroy() {
  changes_ = {};
  coinCreated_ = {};
  coinReached_ = {};
}

void CurrencyViewModel::Refresh() {
  // Rounded to the nearest whole number before formatting: 104.6 is shown as 105.
  SetProperty(amount_,
              NumberExtensions::FormatString(SaturateCast<int64_t>(std::nearbyint(ShownCurrencyAmount(currencyId_)))),
              "Amount");
}

void CurrencyViewModel::OpenShop() { ShopExtensions::OpenShopPopup(currencyId_ + "_icon", currencyId_); }
void CurrencyViewModel::ShowFloatingText() {
  UIHelper::ShowFlyingTextOnClick("Earn by \nleveling up!", {0, 0, 0}, /*isGoingDown=*/true);
}

}  // namespace kivo
