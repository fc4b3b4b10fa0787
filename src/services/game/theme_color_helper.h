// Finds the configuration entries, each with a ThemeColor, that panels, buttons and prices take their colours from.
#pragma once

#include <string_view>

#include "entities/fwd.h"

namespace kivo::ThemeColorHelper {

ConfigEntityRef GetCurrentWorldPanelTheme();
ConfigEntityRef GetCurrencyButtonTheme(std::string_view id);  // empty for an empty id
ConfigEntityRef GetGreyButtonTheme();
ConfigEntityRef GetAffordTextColor(bool canAfford);

}  // namespace kivo::ThemeColorHelper
