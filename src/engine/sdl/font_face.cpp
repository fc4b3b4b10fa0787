#include "engine/sdl/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/sdl/surface.h"
#include "engine/text/utf8.h"

namespace kivo {
namespace {

constexpr int kRulerSize = 1000;

// With a bar at the end, so that the last glyph counts by its advance and not by its ink.
int ShapedWidth(TTF_Font* font, std::initializer_list<char32_t> codes) {
  std::string text;
  for (const char32_t code : codes) Utf8::Append(text, code);
  text += '|';
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

// The ink of `bitmap` as pure white, with a clear border.
Bitmap WhiteInk(const Bitmap& bitmap, PixelRect ink) {
  Bitmap result(ink.width + 2, ink.height + 2, {255, 255, 255, 0});
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) result.At(x + 1, y + 1).a = bitmap.At(ink.x + x, ink.y + y).a;
  }
  return result;
}

GlyphBitmap RenderGlyph(TTF_Font* font, TTF_Font* outliner, char32_t code, int stroke) {
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
  // The library draws a whole line box, grown to hold overhangs and the stroke.
  const int penX = std::max(-minX, 0) + stroke;
  const int baseline = std::max(TTF_FontAscent(font), maxY) + stroke;

  const SurfacePtr surface(TTF_RenderGlyph32_Blended(stroke ? outliner : font, code, {255, 255, 255, 255}));
  if (!surface) return {};  // a character without width
  const Bitmap line = ToBitmap(*surface);
  const PixelRect ink = line.InkBounds();
  if (ink.width == 0) return {};
  return {WhiteInk(line, ink), ink.x - 1 - penX, baseline - ink.y + 1};
}

// Keeps an outline from showing through a fading letter. A rim one pixel wide stays, so that no gap opens between them.
void ClearBehind(const GlyphBitmap& face, GlyphBitmap& band) {
  const auto solid = [&](int x, int y) { return face.bitmap.At(x, y).a == 255; };
  for (int y = 1; y < face.bitmap.Height() - 1; ++y) {
    for (int x = 1; x < face.bitmap.Width() - 1; ++x) {
      const int bandX = x + face.left - band.left;
      const int bandY = y + band.top - face.top;
      const bool inBand = bandX >= 0 && bandX < band.bitmap.Width() && bandY >= 0 && bandY < band.bitmap.Height();
      if (inBand && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))
        band.bitmap.At(bandX, bandY).a = 0;
    }
  }
}

}  // namespace

// The library counts its initialisations, so each handle holds one.
FontFace::Handle FontFace::Open(const std::filesystem::path& file) {
  if (TTF_Init() != 0) ThrowSdlError("start the font library");
  TTF_Font* font = TTF_OpenFont(file.c_str(), kRulerSize);
  if (!font) {
    TTF_Quit();
    ThrowSdlError("open the font " + file.string());
  }
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return Handle(font);
}

void FontFace::Closer::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
  TTF_Quit();
}

FontFace::FontFace(const std::filesystem::path& file) : ruler_(Open(file)), brush_(Open(file)), outliner_(Open(file)) {}

// Each change of size or outline empties the library's cache of glyphs, so a brush is changed only when it must be.
void FontFace::SetBrushes(int size, int stroke) {
  if (size != brushSize_) {
    TTF_SetFontSize(brush_.get(), size);
    brushSize_ = size;
  }
  if (stroke == 0) return;
  if (size != outlinerSize_) {
    TTF_SetFontSize(outliner_.get(), size);
    outlinerSize_ = size;
  }
  if (stroke != outlinerStroke_) {
    TTF_SetFontOutline(outliner_.get(), stroke);
    outlinerStroke_ = stroke;
  }
}

float FontFace::Advance(char32_t code) const {
  int advance = 0;
  TTF_GlyphMetrics32(ruler_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<float>(advance) / kRulerSize;
}

std::optional<Rect> FontFace::Ink(char32_t code) const {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(ruler_.get(), code, &minX, &maxX, &minY, &maxY, nullptr) != 0 || minX >= maxX || minY >= maxY)
    return std::nullopt;
  return Rect{Vec2(minX, minY) / float{kRulerSize}, Vec2(maxX, maxY) / float{kRulerSize}};
}

// Modern fonts keep their kerning where only the shaper finds it, so the pair is shaped and measured.
float FontFace::Kerning(char32_t left, char32_t right) const {
  const int added = ShapedWidth(ruler_.get(), {left, right}) - ShapedWidth(ruler_.get(), {left});
  return static_cast<float>(added) / kRulerSize - Advance(right);
}

GlyphBitmap FontFace::Rasterise(char32_t code, int size, int stroke) {
  SetBrushes(size, stroke);
  GlyphBitmap face = RenderGlyph(brush_.get(), outliner_.get(), code, 0);
  if (stroke == 0) return face;
  GlyphBitmap band = RenderGlyph(brush_.get(), outliner_.get(), code, stroke);
  ClearBehind(face, band);
  return band;
}

}  // namespace kivo
