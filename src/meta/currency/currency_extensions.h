// The only way gameplay reads and changes gold, diamonds, experience, keys, booster items and the worlds' coins.
// Each is a meta entity named by its id. Every function here throws for an id that is no currency.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kivo {

// Why a currency changed. A change made without one is not reported to analytics.
struct CurrencyEventData {
  std::string type;    // such as "order_complete"
  std::string itemId;  // the item concerned, or empty
};

namespace CurrencyExtensions {

double GetCurrency(const std::string& currencyId);

// Always true for an unlimited currency.
bool CanAfford(const std::string& currencyId, double amount);

void AddCurrency(const std::string& currencyId, double amount, const std::optional<CurrencyEventData>& data = {});

// Never refuses for lack of funds: ask CanAfford first. False when the currency is unlimited and nothing was spent.
bool SpendCurrency(const std::string& currencyId, double amount, const std::optional<CurrencyEventData>& data = {});

// Counts towards no statistics.
void SetCurrency(const std::string& currencyId, double amount);

// The seconds add up but never run down: the currency stays unlimited.
void AddInfiniteCurrency(const std::string& currencyId, float time);

// The console's forms. They refuse an amount that is not finite, or would make the balance so.
void AddFromConsole(const std::string& currencyId, double amount);
void RemoveCurrency(const std::string& currencyId, double amount);
std::vector<std::string> CurrencyIdAutoComplete(const std::string& str);

}  // namespace CurrencyExtensions
}  // namespace kivo
