/*
 * Turns sprites, pies, glyphs and ribbons into textured quads in the draw list. Begin takes over
 * the scope and SetTransform multiplies its matrix with the object's, so they have to run in this
 * order before any drawing. Draw chooses between stretching, slicing and tiling, which meet in
 * DrawPatch for cropping, and every quad passes through Emit, which maps its corners to pixels and
 * atlas coordinates. Sprites and glyphs are requested from the atlas by the scale they have in
 * pixels, times the raster scale.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

namespace kivo {
namespace {

const Rect kWhole = {{0, 0}, {1, 1}};

// Clamping comes first so that the cast stays in range, and the added half rounds: 0.5 becomes
// 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

float Longer(Vec2 v) { return std::max(v.x, v.y); }

// Where a ray from the centre of the unit square leaves it, `turn` of a full turn clockwise from the top.
Vec2 SquareEdge(float turn) {
  const float angle = turn * 2 * kPi;
  const Vec2 ray = {std::sin(angle), std::cos(angle)};
  // Dividing by twice the longer component puts the point on the edge. For a turn of 0 that is
  // (0.5, 1), and for an eighth it is the corner (1, 1).
  return ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))) + 0.5f;
}

}  // namespace

float Painter::RasterPixelsPerUnit() const { return Longer(pixelsPerUnit_) * rasterScale_; }

Pixel ToPixel(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void Painter::Begin(const Affine& worldToPixels, float alpha, const PixelRect& clip, float rasterScale) {
  worldToPixels_ = worldToPixels;
  alpha_ = alpha;
  clip_ = clip;
  rasterScale_ = rasterScale;
}

void Painter::SetTransform(const Affine& localToWorld) {
  toPixels_ = worldToPixels_ * localToWorld;
  // The lengths of the transformed axes, which rotation leaves as they are.
  pixelsPerUnit_ = {glm::length(toPixels_.x), glm::length(toPixels_.y)};
}

bool Painter::Sees(const Rect& rect) const { return CanShow() && toPixels_.Bounds(rect).Overlaps(ToRect(clip_)); }

void Painter::Draw(const SpriteShape& shape) {
  const Vec2 size = shape.rect.Size();
  // The later divisions by the size need it above zero, and a unit of zero would make the count of
  // tiles infinite.
  if (size.x <= 0 || size.y <= 0 || shape.unit <= 0 || !Sees(shape.rect)) return;
  // With a bottom colour the image can show even when its own colour is transparent, as the bottom
  // has its own alpha.
  if (shape.color.a <= 0 && !shape.bottomColor) return;
  if (shape.sprite && shape.mode == DrawMode::Tiled) {
    DrawTiled(shape);
  } else if (shape.sprite && shape.mode == DrawMode::Sliced && shape.sprite.IsSliced()) {
    DrawSliced(shape);
  } else {
    DrawPatch(shape, StretchedRegion(shape), shape.rect, kWhole);
  }
}

void Painter::DrawPie(const SpriteShape& shape, float amount) {
  if (!Sees(shape.rect)) return;
  const AtlasRegion region = StretchedRegion(shape);
  const auto cornerAt = [&](Vec2 uv) {
    const Vec2 position = shape.rect.PointAt(uv);
    return Corner{position, uv, ColorAt(shape, position.y)};
  };
  // No eighth of a turn goes around a corner of the rectangle.
  constexpr float kEighth = 0.125f;
  for (int eighth = 0; eighth < 8 && static_cast<float>(eighth) * kEighth < amount; ++eighth) {
    const float from = static_cast<float>(eighth) * kEighth;
    // The last triangle stops at the amount: 0.3 gives triangles that end at 0.125, 0.25 and 0.3.
    const Corner end = cornerAt(SquareEdge(std::min(from + kEighth, amount)));
    Emit(region, {cornerAt({0.5f, 0.5f}), cornerAt(SquareEdge(from)), end, end});
  }
}

void Painter::DrawGlyph(char32_t code, Vec2 pen, float size, float stroke, const Color& color) {
  if (!CanShow()) return;
  // The size is requested in pixels, while the stroke is passed as a fraction of the size. The box
  // comes back in such fractions too and is scaled by the size below.
  const auto& [region, box] = atlas_.GlyphOf(code, size * RasterPixelsPerUnit(), stroke / size);
  // A glyph with an empty box, as a space may have, adds no quad.
  if (box.max.x <= box.min.x) return;
  const Pixel pixel = Faded(color);
  Emit(region, {pen + box.min * size, pen + box.max * size}, kWhole, pixel, pixel);
}

void Painter::DrawRibbon(std::span<const RibbonPoint> points) {
  if (!CanShow()) return;
  const AtlasRegion& stripe = atlas_.Stripe();
  Corner left{}, right{};
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& [position, width, color] = points[i];
    // Runs from the previous point to the next, so a bend is split between its two segments. The
    // first and last points have only one neighbour and use themselves for the other.
    const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    const float length = glm::length(along);
    // A perpendicular of half the width. Where the neighbours coincide there is no direction, and
    // the ribbon narrows to the point instead of dividing by zero.
    const Vec2 across = length > 0 ? Vec2(-along.y, along.x) * (width / 2 / length) : Vec2(0, 0);
    const Corner nextLeft = {position + across, {0.5f, 1}, Faded(color)};
    const Corner nextRight = {position - across, {0.5f, 0}, nextLeft.color};
    // Starts at the corners where the last segment ended, which leaves no gap at a bend.
    if (i > 0) Emit(stripe, {left, right, nextRight, nextLeft});
    left = nextLeft;
    right = nextRight;
  }
}

AtlasRegion Painter::StretchedRegion(const SpriteShape& shape) {
  // The axis that is stretched more decides the raster size: a 100 x 100 sprite over 300 x 100
  // units at 0.5 pixels each has scales 1.5 and 0.5, and 1.5 is used.
  if (shape.sprite)
    return atlas_.RegionOf(shape.sprite,
                           Longer(pixelsPerUnit_ * shape.rect.Size() / shape.sprite.Size()) * rasterScale_);
  const AtlasRegion& stripe = atlas_.Stripe();
  // With no span, every corner samples the middle of the stripe, so only the vertex colours vary.
  return {stripe.page, stripe.origin + stripe.span / 2.f, {0, 0}};
}

void Painter::DrawSliced(const SpriteShape& shape) {
  const Slices& borders = shape.sprite.Borders();
  const Vec2 low = {borders.left, borders.bottom};
  const Vec2 high = {borders.right, borders.top};
  // Borders that do not fit shrink alike on both axes, so that round corners stay round.
  const Vec2 room = shape.rect.Size() / (low + high);
  // Borders of 60 in all on both axes, in a 200 x 30 rectangle, have room for 3.3 and 0.5, so a
  // unit of 1 drops to 0.5. An axis without borders divides to infinity and sets no limit.
  const float unit = std::min({shape.unit, room.x, room.y});
  const AtlasRegion& region = atlas_.RegionOf(shape.sprite, unit * RasterPixelsPerUnit());

  const Rect& rect = shape.rect;
  const Vec2 size = shape.sprite.Size();
  const std::array<Vec2, 4> cuts = {rect.min, rect.min + low * unit, rect.max - high * unit, rect.max};
  // The cuts and these go in pairs. For a sprite 100 wide with borders of 20, over 200 units at
  // unit 1, cuts at 0, 20, 180 and 200 meet 0, 0.2, 0.8 and 1.
  const std::array<Vec2, 4> uvs = {kWhole.min, low / size, 1.f - high / size, kWhole.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      DrawPatch(shape, region, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void Painter::DrawTiled(const SpriteShape& shape) {
  const AtlasRegion& region = atlas_.RegionOf(shape.sprite, shape.unit * RasterPixelsPerUnit());
  const Vec2 tile = shape.sprite.Size() * shape.unit;
  const Vec2 count = shape.rect.Size() / tile;
  SpriteShape cropped = shape;
  // Tiles are laid out whole, so 2.5 tiles make three columns and this crop halves the last. A
  // crop from a partial fill is kept.
  cropped.crop = shape.crop.value_or(shape.rect);
  for (int y = 0; static_cast<float>(y) < count.y; ++y) {
    for (int x = 0; static_cast<float>(x) < count.x; ++x) {
      const Rect rect = {shape.rect.min + tile * Vec2(x, y), shape.rect.min + tile * Vec2(x + 1, y + 1)};
      if (Sees(rect)) DrawPatch(cropped, region, rect, kWhole);
    }
  }
}

void Painter::DrawPatch(const SpriteShape& shape, const AtlasRegion& region, const Rect& rect, const Rect& uv) {
  const Rect shown = shape.crop ? rect.Intersection(*shape.crop) : rect;
  // Also drops patches of no width or height, such as a missing border, before the division by
  // their size.
  if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y) return;
  const Vec2 uvPerUnit = uv.Size() / rect.Size();
  // Moves the texture edges along with the crop: a patch from 0 to 100 that is cut at 40 shows 0
  // to 0.4 of its texture.
  const Rect shownUv = {uv.min + (shown.min - rect.min) * uvPerUnit, uv.max - (rect.max - shown.max) * uvPerUnit};
  Emit(region, shown, shownUv, ColorAt(shape, shown.min.y), ColorAt(shape, shown.max.y));
}

void Painter::Emit(const AtlasRegion& region, const Rect& rect, const Rect& uv, Pixel bottom, Pixel top) {
  Emit(region, {{{rect.min, uv.min, bottom},
                 {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom},
                 {rect.max, uv.max, top},
                 {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top}}});
}

void Painter::Emit(const AtlasRegion& region, const std::array<Corner, 4>& corners) {
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    const Vec2 position = toPixels_(corners[i].position);
    const Vec2 uv = region.origin + corners[i].uv * region.span;
    quad[i] = {position.x, position.y, corners[i].color, uv.x, uv.y};
  }
  // The clip is only passed along with the batch; the quad itself is not cut to it.
  list_.Add(quad, region.page, clip_);
}

Pixel Painter::Faded(const Color& color) const { return ToPixel(color.WithAlpha(color.a * alpha_)); }

Pixel Painter::ColorAt(const SpriteShape& shape, float y) const {
  if (!shape.bottomColor) return Faded(shape.color);
  // Measured over the whole shape and not the patch, so the gradient runs on across slices and
  // tiles.
  return Faded(Lerp(*shape.bottomColor, shape.color, (y - shape.rect.min.y) / shape.rect.Size().y));
}

}  // namespace kivo
