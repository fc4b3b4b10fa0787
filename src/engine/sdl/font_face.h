// A TrueType file: measures its glyphs and rasterises them. It keeps nothing; `Font` and the atlas do the caching.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "core/math.h"
#include "engine/draw/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace kivo {

// White ink on transparent, with a clear pixel all around. Empty for a blank.
struct GlyphBitmap {
  Bitmap bitmap;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to its top edge
};

class FontFace {
 public:
  explicit FontFace(const std::filesystem::path& file);

  // In ems, and unhinted, so that a text has the same shape at every size.
  float Advance(char32_t code) const;
  float Kerning(char32_t left, char32_t right) const;
  // Where the glyph's ink lies, from its pen on the baseline upwards, in ems. Nothing for a blank.
  std::optional<Rect> Ink(char32_t code) const;

  // The glyph at `size` pixels to the em; with `stroke`, its outline of that width instead.
  GlyphBitmap Rasterise(char32_t code, int size, int stroke);

 private:
  struct Closer {
    void operator()(_TTF_Font* font) const;
  };
  using Handle = std::unique_ptr<_TTF_Font, Closer>;
  static Handle Open(const std::filesystem::path& file);

  void SetBrushes(int size, int stroke);

  Handle ruler_;     // stays at one large size, where rounding to whole pixels does not matter
  Handle brush_;     // at the size of the last glyph
  Handle outliner_;  // likewise, and with the last stroke
  int brushSize_ = 0;
  int outlinerSize_ = 0;
  int outlinerStroke_ = 0;
};

}  // namespace kivo
