#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "core/singleton.h"
#include "engine/text/font.h"

namespace kivo {
namespace {

using Characters = std::span<const StyledCharacter>;

// A box made from a measured size must hold the text in spite of rounding.
constexpr float kTolerance = 0.05f;
constexpr int kShrinkSteps = 7;
constexpr float kBoldSpacing = 0.03f;
constexpr float kSpriteSpacing = 0.08f;
// The cell of a fixed pitch, in ems: as wide as a digit. A wider glyph may reach a little out of it, and is drawn
// smaller where it would reach further.
constexpr float kCellWidth = 0.62f;
constexpr float kWidestGlyph = 1.2f * kCellWidth;

bool IsBlank(const StyledCharacter& character) { return character.code == ' ' || character.code == '\t'; }

// How lines are made: where they wrap, how far apart they are and whether the characters keep to a fixed pitch.
struct Wrapping {
  float width = 0;
  float lineSpacing = 1;
  bool fixedPitch = false;
};

// From the pen of character `index` to that of the next.
float AdvanceOf(Font& font, Characters characters, size_t index, bool fixedPitch) {
  const StyledCharacter& character = characters[index];
  if (character.sprite) {
    const Vec2 size = character.sprite.Size();
    return character.size * (TextLayout::kSpriteHeight * size.x / size.y + kSpriteSpacing);
  }
  if (fixedPitch) return character.code < ' ' && !IsBlank(character) ? 0 : character.size * kCellWidth;
  if (IsBlank(character)) return character.size * font.Advance(' ');
  if (character.code < ' ') return 0;
  float ems = font.Advance(character.code) + (character.bold ? kBoldSpacing : 0);
  if (index + 1 < characters.size() && characters[index + 1].code > ' ' && !characters[index + 1].sprite) {
    ems += font.Kerning(character.code, characters[index + 1].code);
  }
  return character.size * ems;
}

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // without the blanks at its end
  float size = 0;   // of its largest character
  bool breaksWord = false;
};

// The longest line from `begin` on that is at most as wide as the wrapping allows. It holds at least one character.
// A word too long for a line of its own breaks after its last "/" that fits, so that a path keeps its folders' names.
Line NextLine(Characters characters, size_t begin, const Wrapping& wrapping) {
  Font& font = Singleton<Font>();
  Line line = {begin, begin};
  Line atLastBlank = line, atLastSlash = line;
  for (float pen = 0; line.end < characters.size();) {
    const StyledCharacter& character = characters[line.end];
    pen += AdvanceOf(font, characters, line.end, wrapping.fixedPitch);
    if (!IsBlank(character) && character.code != '\n') {
      if (pen > wrapping.width + kTolerance && line.width > 0) {
        if (atLastBlank.width > 0) return atLastBlank;
        if (atLastSlash.width > 0) return atLastSlash;  // a path that breaks between folders still fits
        line.breaksWord = true;
        return line;
      }
      line.width = pen;
    }
    line.size = std::max(line.size, character.size);
    ++line.end;
    if (character.code == '\n') break;
    if (IsBlank(character)) atLastBlank = line;
    if (character.code == '/' && !character.sprite) atLastSlash = line;
  }
  return line;
}

struct Block {
  Vec2 size{};
  int lineCount = 0;
  bool breaksWord = false;
};

// Calls `onLine(line, baseline)` for each line, with the baseline measured down from the top.
template <class OnLine>
Block Flow(Characters characters, const Wrapping& wrapping, OnLine onLine) {
  Block block;
  for (size_t begin = 0; begin < characters.size();) {
    const Line line = NextLine(characters, begin, wrapping);
    const float height = line.size * (Font::kAscent + Font::kDescent);
    block.size.x = std::max(block.size.x, line.width);
    block.size.y += block.lineCount++ == 0 ? height : height * wrapping.lineSpacing;
    block.breaksWord |= line.breaksWord;
    onLine(line, block.size.y - line.size * Font::kDescent);
    begin = line.end;
  }
  return block;
}

Block Flow(Characters characters, const Wrapping& wrapping) {
  return Flow(characters, wrapping, [](const Line&, float) {});
}

// Shrinking the text is the same as laying it out in a larger box.
Wrapping WrappingOf(const TextFormat& format, float scale) {
  const float width = format.wrap && format.box.x > 0 ? format.box.x / scale : std::numeric_limits<float>::infinity();
  return {width, format.lineSpacing, format.fixedPitch};
}

bool Fits(Characters characters, const TextFormat& format, float scale) {
  const Block block = Flow(characters, WrappingOf(format, scale));
  const Vec2 room = format.box / scale + kTolerance;
  return !block.breaksWord && block.size.x <= room.x && (block.lineCount <= 1 || block.size.y <= room.y);
}

float FittingScale(Characters characters, const TextFormat& format) {
  if (format.smallestScale >= 1 || format.box.x <= 0 || Fits(characters, format, 1)) return 1;
  float fitting = format.smallestScale;
  float tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float scale = (fitting + tooLarge) / 2;
    (Fits(characters, format, scale) ? fitting : tooLarge) = scale;
  }
  return fitting;
}

}  // namespace

Rect PlacedCharacter::Box() const {
  return {{pen.x, pen.y - size * Font::kDescent}, {pen.x + advance, pen.y + size * Font::kAscent}};
}

void TextLayout::Arrange(std::span<const StyledCharacter> characters, const TextFormat& format) {
  scale_ = FittingScale(characters, format);
  const Wrapping wrapping = WrappingOf(format, scale_);
  const Vec2 size = Flow(characters, wrapping).size * scale_;
  const Vec2 corner = (format.box - size) * format.alignment;
  bounds_ = {corner, corner + size};

  Font& font = Singleton<Font>();
  placed_.clear();
  Flow(characters, wrapping, [&](const Line& line, float baseline) {
    Vec2 pen = {(format.box.x - line.width * scale_) * format.alignment.x, bounds_.max.y - baseline * scale_};
    for (size_t i = line.begin; i < line.end; ++i) {
      PlacedCharacter& placed = placed_.emplace_back(pen, AdvanceOf(font, characters, i, format.fixedPitch) * scale_,
                                                     characters[i].size * scale_);
      if (format.fixedPitch && !characters[i].sprite) {
        const float width = AdvanceOf(font, characters, i, false) * scale_;
        const float widest = kWidestGlyph * placed.size;
        const float shrink = width > widest ? widest / width : 1;
        placed.glyphSize = placed.size * shrink;
        placed.glyphInset = (placed.advance - width * shrink) / 2;
      }
      pen.x += placed.advance;
    }
  });
}

Vec2 TextLayout::Measure(std::span<const StyledCharacter> characters, float width, float lineSpacing, bool fixedPitch) {
  return Flow(characters, {width, lineSpacing, fixedPitch}).size;
}

int TextLayout::LineCount(std::span<const StyledCharacter> characters, float width, bool fixedPitch) {
  return Flow(characters, {.width = width, .fixedPitch = fixedPitch}).lineCount;
}

}  // namespace kivo
