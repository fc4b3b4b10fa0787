/*
 * Gives the console its two commands for changing a balance, bound to the forms that check the
 * amount, and completes their "currencyId" argument from the configured currencies.
 */
#include "devtools/console/console_commands.h"
#include "meta/currency/currency_extensions.h"

namespace kivo {

void RegisterMetaCurrencyCommands(ConsoleCommands& console) {
  console.Add("add_currency", &CurrencyExtensions::AddFromConsole);
  console.Add("remove_currency", &CurrencyExtensions::RemoveCurrency);
  for (const char* command : {"add_currency", "remove_currency"}) {
    console.AddAutoComplete(command, "currencyId", &CurrencyExtensions::CurrencyIdAutoComplete);
  }
}

}  // namespace kivo
