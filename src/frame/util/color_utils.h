// Colours as the hexadecimal texts of the configuration.
#pragma once

#include <string>
#include <string_view>

#include "core/math.h"

namespace kivo::ColorUtils {

// "RRGGBB" or "RRGGBBAA", without a '#'. Throws when it is too short or not hexadecimal.
Color HexToColor(std::string_view hex);

// Always eight upper-case digits.
std::string ColorToHex(Color color);

}  // namespace kivo::ColorUtils
