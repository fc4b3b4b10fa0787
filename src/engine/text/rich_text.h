// Reads a text's markup into styled characters. The tags are <b>, <color=#RRGGBB[AA]>, <color=red>, <size=N> and
// <size=N%>, which nest and last to their closing tag or the end, and <sprite name="x">, named in TextSprites.json.
// Anything else between angle brackets is shown as it stands.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "engine/draw/sprite.h"

namespace kivo {

struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  bool bold = false;
  std::optional<Color> color{};  // none: the label's own
  Sprite sprite{};               // drawn in place of a glyph
};

// Both replace the contents of `characters`. `size` is the label's font size.
void ParseRichText(std::string_view text, float size, std::vector<StyledCharacter>& characters);
void ParsePlainText(std::string_view text, float size, std::vector<StyledCharacter>& characters);

}  // namespace kivo
