// A sprite, or without one a plain colour, over its object's rectangle.
//
//   "Image": { "sprite": "Kit#BarFill", "color": "#FFC531", "fillAmount": 0.4 }
#pragma once

#include "engine/draw/draw_mode.h"
#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"

namespace kivo {

// Which part shows while the fill amount is below 1: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

class Image final : public Graphic {
 public:
  static void Describe(Class<Image>& c);

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite);
  void SetMode(DrawMode mode) { mode_ = mode; }
  // Shows the whole sprite undistorted, as large as fits, in the middle of the rectangle.
  bool KeepsAspect() const { return keepAspect_; }
  void SetKeepAspect(bool keep) { keepAspect_ = keep; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Makes a vertical gradient, with the image's own colour at the top. That colour's alpha does not reach the bottom.
  void SetBottomColor(std::optional<Color> color) { bottomColor_ = color; }

  float PreferredWidth() const override { return PreferredSize().x; }
  float PreferredHeight(float /*width*/) const override { return PreferredSize().y; }
  std::optional<Rect> LocalBounds() const override { return ShownRect(); }
  void Paint(Painter& painter) const override;

 private:
  bool IsSliced() const { return mode_ == DrawMode::Sliced && !keepAspect_ && sprite_ && sprite_.IsSliced(); }
  Vec2 BorderSize() const;
  Vec2 PreferredSize() const;
  Rect ShownRect() const;

  Sprite sprite_;
  DrawMode mode_ = DrawMode::Sliced;
  float spriteScale_ = 1;  // of the borders or the tiles
  bool keepAspect_ = false;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  std::optional<Color> bottomColor_;
};

}  // namespace kivo
