/*
 * Puts products on sale and runs their clocks. At the start, saved offers are matched with the
 * catalogue and purchasable products without an entity are introduced; an entity marked as
 * ShopProduct then reaches StartClock, which gives it a count-down or a refresh date if its timing
 * asks for one. When time is up, a counted-down offer is destroyed, while a refreshing one stays
 * and is marked as refreshed. Both time systems change the clock in place and send the change
 * notice themselves.
 */
#include "shop/catalogue/product_systems.h"

#include "frame/config/config_manager.h"
#include "frame/script/function_data.h"
#include "frame/script/kivo_script.h"
#include "frame/services/time_service.h"
#include "shop/catalogue/shop_extensions.h"

namespace kivo {
namespace {

double SecondsUntil(DateTime date) { return (date - DateTime::UtcNow()).TotalSeconds(); }

// Null when the product has no timing. The product must be in the catalogue, which is why
// ReconcileSavedOffer tests that first.
const TimedShopProductConfigComponent* TimingOf(const MetaEntity& offer) {
  const ConfigEntity& product = *ConfigManager::GetConfig(offer.uniqueId().id);
  return product.hasTimedShopProductConfig() ? &product.timedShopProductConfig() : nullptr;
}

std::optional<DateTime> NextRefreshOf(const MetaEntity& offer) {
  const auto* timing = TimingOf(offer);
  if (!timing || !timing->refreshCronExpression) return std::nullopt;
  return timing->refreshCronExpression->GetNextOccurrence(DateTime::UtcNow());
}

// A clock that already runs is kept, so a restored count-down goes on from its saved value.
// Otherwise the first setting that applies wins: with a duration of 3600 and a schedule, the offer
// counts down 3600 seconds and gets no refresh date.
void StartClock(MetaEntity& offer) {
  const auto* timing = TimingOf(offer);
  if (!timing || offer.hasTimedShopProduct() || offer.hasRefreshingShopProduct()) return;
  if (timing->duration > 0) {
    offer.AddTimedShopProduct(timing->duration);
  } else if (timing->refreshCronExpression) {
    if (const auto next = NextRefreshOf(offer)) offer.AddRefreshingShopProduct(SecondsUntil(*next), *next);
  } else if (timing->endDateEpoch > 0) {
    offer.AddTimedShopProduct(static_cast<float>(SecondsUntil(timing->endDateTime)));
  }
}

// The catalogue may have changed since the game was saved.
void ReconcileSavedOffer(MetaEntity& offer) {
  if (!ConfigManager::HasConfig(offer.uniqueId().id)) return offer.Destroy();
  // Must come before StartClock, which adds nothing while the old clock is still there.
  if (offer.hasRefreshingShopProduct() && !NextRefreshOf(offer)) offer.RemoveRefreshingShopProduct();
  StartClock(offer);
}

// A product with triggers gets only its id on the entity that each trigger returns, and is not
// marked as on sale here. A product with timing alone goes on sale at once, with its clock left to
// Execute.
void Introduce(const ConfigEntity& product) {
  const std::string& id = product.uniqueId().id;
  if (const ScriptFunctions& triggers = product.shopProductConfig().triggerFunctions; !triggers.empty()) {
    FunctionData data;
    data.args["product_id"] = id;
    for (const ScriptFunction& trigger : triggers) trigger->Execute(&data).As<MetaEntityRef>()->AddUniqueId(id);
  } else if (product.hasTimedShopProductConfig()) {
    MetaEntity& offer = MetaCtx().CreateEntity();
    offer.AddUniqueId(id);
    offer.setShopProduct(true);
    offer.AddTimedPurchaseCounter(0);
  }
}

// The calendar decides, not the timer: if the timer has run out but the date is still 30 seconds
// off, the timer is set to 30 and nothing is refreshed.
void CheckRefreshDate(MetaEntity& offer) {
  offer.setRefreshShopProduct(false);
  auto& [checkTimer, nextRefreshDate] = offer.refreshingShopProduct();
  if (DateTime::UtcNow() > nextRefreshDate) {
    offer.setShopProductRefreshCompleted(true);
    const std::optional<DateTime> next = NextRefreshOf(offer);
    // Returns at once, as both bound names refer into the component that is removed here.
    if (!next) return offer.RemoveRefreshingShopProduct();
    nextRefreshDate = *next;
  }
  checkTimer = SecondsUntil(nextRefreshDate);
}

}  // namespace

void InitializeShopProductsSystem::Initialize() {
  for (MetaEntity& offer : MetaCtx().GetGroup(MetaMatcher::ShopProduct).Snapshot()) ReconcileSavedOffer(offer);
  for (const ConfigEntity& product : ConfigCtx().GetGroup(ConfigMatcher::ShopProductConfig)) {
    if (!ConfigManager::HasMetaEntity(product.uniqueId().id) && ShopExtensions::CanPurchaseProduct(product))
      Introduce(product);
  }
}

void InitializeShopProductsSystem::Execute(const MetaEntities& offers) {
  for (MetaEntity& offer : offers) StartClock(offer);
}

void TimedShopProductTimeSystem::Execute() {
  // Walks a snapshot, because the loop can take offers out of the group.
  for (MetaEntity& offer : offers_.Snapshot()) {
    const auto* timing = TimingOf(offer);
    if (!timing) {
      offer.RemoveTimedShopProduct();
      continue;
    }
    const bool hasEndDate = timing->endDateEpoch > 0;
    float& remaining = offer.timedShopProduct().remainingTime;
    const float before = remaining;
    remaining = hasEndDate ? static_cast<float>((timing->endDateTime - time_.Now()).TotalSeconds())
                           : before - time_.DeltaTime();
    // An offer with an end date notifies on each run. One with a duration notifies when the whole
    // second changes: 12.02 to 11.98 does, 11.98 to 11.95 does not.
    if (remaining < 0)
      offer.Destroy();
    else if (hasEndDate || std::trunc(before) != std::trunc(remaining))
      offer.NotifyTimedShopProductChanged();
  }
}

void RefreshingShopProductSystem::Execute() {
  for (MetaEntity& offer : offers_.Snapshot()) {
    double& timer = offer.refreshingShopProduct().checkTimer;
    const double before = std::exchange(timer, timer - Time::Delta());
    if (std::floor(before) != std::floor(timer)) offer.NotifyRefreshingShopProductChanged();
    if (timer <= 0 || offer.isRefreshShopProduct()) CheckRefreshDate(offer);
  }
}

}  // namespace kivo
