/*
 * Refills currencies over time through a timer component that two systems share. The first adds
 * the timer to a currency below its cap and removes it from a full one. The second advances the
 * timers and, once a unit's duration has passed, has PayElapsedUnits pay what is due, which then
 * keeps the leftover time or drops the timer.
 */
#include "meta/currency/currency_recharge_systems.h"

#include <algorithm>
#include <cmath>

#include "frame/services/time_service.h"
#include "frame/util/time_helper.h"

namespace kivo {
namespace {

ConfigEntity& ConfigOf(MetaEntity& currency) { return *ConfigCtx().GetEntityWithUniqueId(currency.uniqueId().id); }

double CapOf(MetaEntity& currency) {
  ConfigEntity& config = ConfigOf(currency);
  double cap = config.currencyRechargeConfig().max;
  if (currency.isExtraRechargeLimit() && config.hasExtraRechargeLimitConfig()) {
    cap += config.extraRechargeLimitConfig().value;
  }
  if (currency.hasExtraEnergyRecharge()) cap += currency.extraEnergyRecharge().value;
  return cap;
}

void PayElapsedUnits(MetaEntity& currency) {
  const auto [current, duration] = currency.currencyRecharge();
  const double cap = CapOf(currency);
  const double held = currency.currency().amount;
  // Several units can be due at once: with a cap of 10, 25 seconds at 10 each raise 3 to 5 and
  // leave 5 seconds on the timer. A duration of 0 fills to the cap, so neither the division here
  // nor the fmod below meets a zero.
  const double refilled = duration > 0 ? std::min(held + std::floor(current / duration), cap) : cap;

  // A gift may have taken the amount past the cap while the timer ran; the refill must not take that away.
  currency.ReplaceCurrency(std::max(held, refilled));
  if (refilled < cap) {
    currency.ReplaceCurrencyRecharge(std::fmod(current, duration), duration);
  } else {
    currency.RemoveCurrencyRecharge();
  }
}

}  // namespace

StartCurrencyRechargeSystem::StartCurrencyRechargeSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta(),
                     MetaMatcher::AllOf(MetaMatcher::Currency, MetaMatcher::CurrencyRechargable).Added()) {}

bool StartCurrencyRechargeSystem::Filter(MetaEntity& currency) {
  return currency.hasCurrency() && currency.isCurrencyRechargable();
}

void StartCurrencyRechargeSystem::Execute(const MetaEntities& currencies) {
  for (MetaEntity& currency : currencies) {
    const bool isFull = currency.currency().amount >= CapOf(currency);
    // A timer that is already running is left alone, so spending in the middle of a wait loses no
    // progress.
    if (!isFull && !currency.hasCurrencyRecharge()) {
      currency.AddCurrencyRecharge(0, ConfigOf(currency).currencyRechargeConfig().duration);
    } else if (isFull && currency.hasCurrencyRecharge()) {
      currency.RemoveCurrencyRecharge();
    }
  }
}

CurrencyRechargeSystem::CurrencyRechargeSystem(Contexts& contexts, const ITimeService& time)
    : time_(time),
      recharging_(contexts.meta().GetGroup(MetaMatcher::AllOf(MetaMatcher::Currency, MetaMatcher::CurrencyRecharge))) {}

void CurrencyRechargeSystem::Execute() {
  // A snapshot, because paying can remove the timer and so take the currency out of this group.
  for (MetaEntity& currency : recharging_.Snapshot()) {
    auto& timer = currency.currencyRecharge();
    const float before = timer.current;
    timer.current += time_.DeltaTime();
    // The timer is advanced in place, so listeners need this explicit notice; a step from 1.98 to
    // 2.01 sends it, one from 2.01 to 2.04 does not.
    if (TimeHelper::IsSecondChanged(before, timer.current)) currency.NotifyCurrencyRechargeChanged();
    // Must stay last: paying replaces or removes the component that `timer` refers to.
    if (timer.current >= timer.duration) PayElapsedUnits(currency);
  }
}

}  // namespace kivo
