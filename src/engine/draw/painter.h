// What visuals draw with: turns sprites, glyphs and ribbons in an object's own space into the quads of a draw list.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/math.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/draw_mode.h"

namespace kivo {

class Atlas;
class Sprite;
struct AtlasRegion;
struct DrawList;

// A sprite laid over a rectangle. An empty sprite is a plain colour.
struct SpriteShape {
  const Sprite& sprite;
  Rect rect;
  Color color;
  DrawMode mode = DrawMode::Simple;
  float unit = 1;                      // the length of a sprite unit in borders and tiles
  std::optional<Color> bottomColor{};  // makes a gradient down from `color`
  std::optional<Rect> crop{};          // only what lies inside is drawn
};

struct RibbonPoint {
  Vec2 position;
  float width;
  Color color;
};

Pixel ToPixel(const Color& color);
inline Rect ToRect(const PixelRect& rect) {
  return {Vec2(rect.x, rect.y), Vec2(rect.x + rect.width, rect.y + rect.height)};
}

class Painter {
 public:
  Painter(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}

  // Before each visual: how the world maps to pixels, and what its ancestors impose. Sprites and glyphs are
  // rasterised `rasterScale` times as large as they are shown.
  void Begin(const Affine& worldToPixels, float alpha, const PixelRect& clip, float rasterScale = 1);
  // The space of the calls that follow.
  void SetTransform(const Affine& localToWorld);
  bool Sees(const Rect& rect) const;

  void Draw(const SpriteShape& shape);
  // The stretched sprite, swept clockwise from the top through `amount` of a full turn.
  void DrawPie(const SpriteShape& shape, float amount);
  // With a `stroke`, the glyph's outline of that width.
  void DrawGlyph(char32_t code, Vec2 pen, float size, float stroke, const Color& color);
  void DrawRibbon(std::span<const RibbonPoint> points);

 private:
  // A place in the current space and on the picture, which runs from (0, 0) at its lower left to (1, 1).
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  float RasterPixelsPerUnit() const;
  bool CanShow() const { return pixelsPerUnit_.x > 0 && pixelsPerUnit_.y > 0 && clip_.width > 0 && clip_.height > 0; }
  AtlasRegion StretchedRegion(const SpriteShape& shape);
  void DrawSliced(const SpriteShape& shape);
  void DrawTiled(const SpriteShape& shape);
  void DrawPatch(const SpriteShape& shape, const AtlasRegion& region, const Rect& rect, const Rect& uv);
  void Emit(const AtlasRegion& region, const Rect& rect, const Rect& uv, Pixel bottom, Pixel top);
  void Emit(const AtlasRegion& region, const std::array<Corner, 4>& corners);
  Pixel Faded(const Color& color) const;
  Pixel ColorAt(const SpriteShape& shape, float y) const;

  Atlas& atlas_;
  DrawList& list_;
  Affine worldToPixels_;
  Affine toPixels_;
  Vec2 pixelsPerUnit_{};  // along each axis of the current space
  float alpha_ = 1;
  float rasterScale_ = 1;
  PixelRect clip_;
};

}  // namespace kivo
