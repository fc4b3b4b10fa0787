/*
 * Converts colours to and from hexadecimal text.
 */
#include "frame/util/color_utils.h"

#include "core/codec.h"

namespace kivo::ColorUtils {

Color HexToColor(std::string_view hex) {
  // Any length but eight uses at most six characters: "FF00007" reads as "FF0000".
  const std::optional<Color> color = Color::FromHex(hex.size() == 8 ? hex : hex.substr(0, 6));
  if (!color) throw Error("'{}' is not a colour: expected RRGGBB or RRGGBBAA", hex);
  return *color;
}

std::string ColorToHex(Color color) { return ToJson(color).AsString().substr(1); }

}  // namespace kivo::ColorUtils
