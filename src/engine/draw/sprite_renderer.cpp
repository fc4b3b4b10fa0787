/*
 * Draws a sprite centred on its object, at the size that was set or else at its natural one.
 * LocalBounds and Paint both ask Size, so the bounds match the rectangle drawn.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"

namespace kivo {

void SpriteRenderer::Describe(Class<SpriteRenderer>& c) {
  c.Base<Visual>();
  c.Field("sprite", &SpriteRenderer::sprite_);
  c.Field("mode", &SpriteRenderer::mode_);
  c.Field("spriteScale", &SpriteRenderer::spriteScale_);
  c.Field("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize);
  c.Field("flipX", &SpriteRenderer::flipX_);
  c.Field("flipY", &SpriteRenderer::flipY_);
  c.Field("bottomColor", &SpriteRenderer::bottomColor_);
}

Vec2 SpriteRenderer::Size() const {
  if (size_) return *size_;
  // A sprite 256 units wide at a scale of 1 is 256 / 128 = 2 world units wide.
  return sprite_ ? sprite_.Size() * (spriteScale_ / Sprite::kUnitsPerWorldUnit) : Vec2(0);
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
  if (!sprite_) return std::nullopt;
  return Rect::Around({0, 0}, Size());
}

void SpriteRenderer::Paint(Painter& painter) const {
  if (!sprite_) return;
  if (flipX_ || flipY_) {
    // Mirrors the space about the object's origin, where the rectangle is centred, so the sprite
    // turns over in place.
    painter.SetTransform(Owner().LocalToWorld() * Affine::From({0, 0}, 0, {flipX_ ? -1 : 1, flipY_ ? -1 : 1}));
  }
  painter.Draw({sprite_, Rect::Around({0, 0}, Size()), GetColor(), mode_, spriteScale_ / Sprite::kUnitsPerWorldUnit,
                bottomColor_});
}

}  // namespace kivo
