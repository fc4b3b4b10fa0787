/*
 * Reads and changes the currency amounts held on meta entities, and passes changes on to those who
 * count them. AddCurrency and SpendCurrency write the balance first, then report to analytics if
 * the caller gave a reason, and for gold add to the session and lifetime statistics. The console
 * forms check the resulting balance and then take the same path. SpendCurrency leaves an unlimited
 * currency untouched.
 */
#include "meta/currency/currency_extensions.h"

#include <cmath>

#include "entities/contexts.h"
#include "frame/constants.h"
#include "frame/services/game_services.h"
#include "screens/popups/ui_helper.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/number_extensions.h"

namespace kivo::CurrencyExtensions {
namespace {

constexpr Vec3 kSpendTextOffset{0, 0.5f, 0};

// The lookup behind every read and change of a balance, so an unknown id, or the id of another
// kind of entity, throws before anything is changed.
MetaEntity& CurrencyEntity(const std::string& currencyId) {
  const MetaEntityRef entity = MetaCtx().GetEntityWithUniqueId(currencyId);
  if (!entity || !entity->hasCurrency()) throw Error("There is no currency '{}'", currencyId);
  return *entity;
}

// There is no session before the first board is loaded, nor between two worlds.
void CountGold(double amount, double Metrics::*ofSession, double StatsData::*ofLifetime) {
  // The member pointers choose the fields, so earning and spending share this code.
  if (GameCtx().hasLevelSession()) GameCtx().levelSession().metrics.*ofSession += amount;
  if (MetaCtx().hasStats()) MetaCtx().stats().data.*ofLifetime += amount;
}

// `send` has the type of the earn method, so the spend method must keep the same signature.
void Report(decltype(&AnalyticsHandlerService::SendEconEarnEvent) send, const std::string& currencyId, double amount,
            const std::optional<CurrencyEventData>& data) {
  auto* const analytics = data ? GameServices::FindService<AnalyticsHandlerService>() : nullptr;
  if (analytics) (analytics->*send)(currencyId, data->type, SaturateCast<int>(amount), data->itemId);
}

CurrencyEventData CheckedConsoleChange(const std::string& currencyId, double change) {
  // Tests the balance after the change, which also catches two finite numbers whose sum overflows,
  // such as 1e308 + 1e308.
  if (!std::isfinite(GetCurrency(currencyId) + change)) throw Error("The amount must be a finite number");
  return {"console_add", currencyId};
}

}  // namespace

double GetCurrency(const std::string& currencyId) { return CurrencyEntity(currencyId).currency().amount; }

bool CanAfford(const std::string& currencyId, double amount) {
  MetaEntity& currency = CurrencyEntity(currencyId);
  return currency.hasInfiniteCurrency() || amount <= currency.currency().amount;
}

void AddCurrency(const std::string& currencyId, double amount, const std::optional<CurrencyEventData>& data) {
  SetCurrency(currencyId, GetCurrency(currencyId) + amount);
  Report(&AnalyticsHandlerService::SendEconEarnEvent, currencyId, amount, data);
  if (currencyId == Constants::Currency::GOLD) {
    CountGold(amount, &Metrics::goldGained, &StatsData::totalGoldCollected);
    // Sent last, so listeners already find the new balance and statistics.
    TutorialEvents::GoldsEarned.SendEvent();
  }
}

bool SpendCurrency(const std::string& currencyId, double amount, const std::optional<CurrencyEventData>& data) {
  // Returns before the balance, analytics and statistics are touched, and shows no flying text.
  if (CurrencyEntity(currencyId).hasInfiniteCurrency()) return false;

  SetCurrency(currencyId, GetCurrency(currencyId) - amount);
  Report(&AnalyticsHandlerService::SendEconSpendEvent, currencyId, amount, data);
  if (currencyId == Constants::Currency::GOLD) CountGold(amount, &Metrics::goldSpent, &StatsData::totalGoldSpent);
  if (amount > 0 && currencyId != Constants::Currency::XP) {
    UIHelper::ShowCurrencySpentFlyingText(
        fmt::format("<sprite name=\"{}\">-{}", currencyId, NumberExtensions::FormatString(amount)), kSpendTextOffset);
  }
  return true;
}

void SetCurrency(const std::string& currencyId, double amount) { CurrencyEntity(currencyId).ReplaceCurrency(amount); }

void AddInfiniteCurrency(const std::string& currencyId, float time) {
  MetaEntity& currency = CurrencyEntity(currencyId);
  // With 30 seconds left, a grant of 60 gives 90; a currency that was limited starts from 0.
  const double granted = currency.hasInfiniteCurrency() ? currency.infiniteCurrency().remainingTime : 0;
  currency.ReplaceInfiniteCurrency(granted + time);
}

void AddFromConsole(const std::string& currencyId, double amount) {
  // The check runs while the arguments are built, so a refused amount leaves the balance as it
  // was.
  AddCurrency(currencyId, amount, CheckedConsoleChange(currencyId, amount));
}

void RemoveCurrency(const std::string& currencyId, double amount) {
  SpendCurrency(currencyId, amount, CheckedConsoleChange(currencyId, -amount));
}

std::vector<std::string> CurrencyIdAutoComplete(const std::string& str) {
  std::vector<std::string> ids;
  for (ConfigEntity& config : ConfigCtx().GetGroup(ConfigMatcher::CurrencyConfig)) {
    // Matches anywhere in the id and minds the case; an empty string matches every id.
    if (config.uniqueId().id.find(str) != std::string::npos) ids.push_back(config.uniqueId().id);
  }
  return ids;
}

}  // namespace kivo::CurrencyExtensions
