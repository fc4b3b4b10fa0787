/*
 * Describes an image to the painter as a single SpriteShape. The rectangle says where the sprite
 * is laid out and the crop how much of it shows, and a partial fill works by changing these two.
 * Layout sees only the preferred size, and a new sprite announces a change of it.
 */
#include "engine/draw/image.h"

#include "engine/draw/painter.h"

namespace kivo {

void Image::Describe(Class<Image>& c) {
  c.Base<Graphic>();
  c.Field("sprite", &Image::GetSprite, &Image::SetSprite);
  c.Field("mode", &Image::mode_);
  c.Field("spriteScale", &Image::spriteScale_);
  c.Field("keepAspect", &Image::keepAspect_);
  c.Field("fillMethod", &Image::fillMethod_);
  c.Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
  c.Field("bottomColor", &Image::bottomColor_);
}

void Image::SetSprite(const Sprite& sprite) {
  if (std::exchange(sprite_, sprite) != sprite_) NotifyPreferredSize();
}

Vec2 Image::BorderSize() const {
  const Slices& borders = sprite_.Borders();
  return Vec2(borders.left + borders.right, borders.bottom + borders.top) * spriteScale_;
}

// A sliced image is a backdrop, which should not push a layout beyond its content.
Vec2 Image::PreferredSize() const {
  if (!sprite_) return {0, 0};
  return IsSliced() ? BorderSize() : sprite_.Size() * spriteScale_;
}

Rect Image::ShownRect() const {
  const Rect& rect = Rectangle().LocalRect();
  if (!keepAspect_ || !sprite_) return rect;
  const Vec2 room = rect.Size() / sprite_.Size();
  // A 100 x 50 sprite in a 200 x 200 rectangle has room for 2 and 4 times its size, so it is shown
  // at 200 x 100 in the middle.
  return Rect::Around(rect.Center(), sprite_.Size() * std::min(room.x, room.y));
}

void Image::Paint(Painter& painter) const {
  SpriteShape shape = {sprite_,      ShownRect(), GetColor(), keepAspect_ ? DrawMode::Simple : mode_,
                       spriteScale_, bottomColor_};
  if (fillAmount_ < 1) {
    if (fillMethod_ == FillMethod::Radial) return painter.DrawPie(shape, fillAmount_);
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // Only the crop shrinks, so the sprite is cut and not squeezed: 0.4 of a bar from 0 to 200
    // shows up to 80.
    Rect& filled = shape.crop.emplace(shape.rect);
    filled.max[axis] = Lerp(filled.min[axis], filled.max[axis], fillAmount_);
    if (IsSliced()) {
      // A bar keeps its round end, and is cut only when it is shorter than its two ends.
      const Vec2 room = shape.rect.Size() / BorderSize();
      const float ends = BorderSize()[axis] * std::min({1.f, room.x, room.y});
      // With ends of 40 in a bar of 200, a fill of 0.5 lays the sprite out to 100. A fill of 0.1
      // lays it out to 40 and the crop cuts it at 20.
      shape.rect.max[axis] = std::max(filled.max[axis], filled.min[axis] + ends);
    }
  }
  painter.Draw(shape);
}

}  // namespace kivo
