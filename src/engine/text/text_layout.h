// Breaks styled characters into lines and places them in a box, shrinking them if they do not fit.
#pragma once

#include <span>
#include <vector>

#include "core/math.h"
#include "engine/text/rich_text.h"

namespace kivo {

struct TextFormat {
  Vec2 box{};
  Vec2 alignment{0.5f, 0.5f};  // from (0, 0), the lower left, to (1, 1)
  bool wrap = true;
  float lineSpacing = 1;
  float smallestScale = 1;  // how far the text may shrink
  bool fixedPitch = false;  // every character but a sprite takes a cell of one width, so that columns line up
  bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
  Vec2 pen;  // on the baseline, from the box's lower left
  float advance;
  float size;
  // Where the glyph is drawn, and how large, when it keeps to a fixed pitch: in the middle of its cell, and smaller
  // when it would reach far out of it.
  float glyphInset = 0;
  float glyphSize = size;

  Rect Box() const;
};

class TextLayout {
 public:
  // The height of an inline sprite, in ems.
  static constexpr float kSpriteHeight = 1.15f;

  // Lines break at blanks, and inside a word only when it cannot fit a line alone: after its last "/" on the line,
  // else after its last character that fits. A text fits when no word is broken but after a "/",
  // no line is too wide, and the lines are not too high; a single line is never too high.
  void Arrange(std::span<const StyledCharacter> characters, const TextFormat& format);
  // The size the text takes unshrunk when its lines wrap at `width`.
  static Vec2 Measure(std::span<const StyledCharacter> characters, float width, float lineSpacing, bool fixedPitch);
  // How many lines the text takes unshrunk when they wrap at `width`.
  static int LineCount(std::span<const StyledCharacter> characters, float width, bool fixedPitch);

  // One for each character, blanks and line breaks included.
  const std::vector<PlacedCharacter>& Characters() const { return placed_; }
  float Scale() const { return scale_; }
  const Rect& Bounds() const { return bounds_; }

 private:
  std::vector<PlacedCharacter> placed_;
  float scale_ = 1;
  Rect bounds_;
};

}  // namespace kivo
