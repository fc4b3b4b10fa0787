/*
 * Resolves themes from configuration ids, either fixed ones or ones named by a world's or
 * currency's own entry.
 */
#include "services/game/theme_color_helper.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"

namespace kivo::ThemeColorHelper {

using ConfigManager::GetConfig;

ConfigEntityRef GetCurrentWorldPanelTheme() {
  return GetConfig(GetConfig(MetaCtx().world().id)->worldConfig().panelThemeColorId);
}

ConfigEntityRef GetCurrencyButtonTheme(std::string_view id) {
  // Callers must allow for the null. Any other id has to name an entry with a currencyConfig,
  // whose theme id is then looked up.
  return id.empty() ? nullptr : GetConfig(GetConfig(id)->currencyConfig().themeColorId);
}

ConfigEntityRef GetGreyButtonTheme() { return GetConfig("qm_grey_button_color"); }

ConfigEntityRef GetAffordTextColor(bool canAfford) {
  return GetConfig(canAfford ? "qm_affordable_text_color" : "qm_not_affordable_text_color");
}

}  // namespace kivo::ThemeColorHelper
