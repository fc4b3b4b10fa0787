// A sprite in the world, centred on its object. Without a sprite it draws nothing.
//
//   "SpriteRenderer": { "sprite": "Scenery#Soil", "size": [7, 7], "sortingOrder": -10 }
#pragma once

#include "engine/draw/draw_mode.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace kivo {

class SpriteRenderer final : public Visual {
 public:
  static void Describe(Class<SpriteRenderer>& c);

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { sprite_ = sprite; }
  void SetMode(DrawMode mode) { mode_ = mode; }
  // In world units: the sprite's natural size until one is set.
  Vec2 Size() const;
  void SetSize(Vec2 size) { size_ = size; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  std::optional<Rect> LocalBounds() const override;
  void Paint(Painter& painter) const override;

 private:
  Sprite sprite_;
  DrawMode mode_ = DrawMode::Sliced;
  float spriteScale_ = 1;  // of the natural size, the borders and the tiles
  std::optional<Vec2> size_;
  bool flipX_ = false;
  bool flipY_ = false;
  std::optional<Color> bottomColor_;  // makes a vertical gradient
};

}  // namespace kivo
