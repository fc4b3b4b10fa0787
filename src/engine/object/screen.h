// The surface the game is shown on, in pixels from its lower left corner: Singleton<Screen>().
#pragma once

#include "core/math.h"
#include "core/signal.h"

namespace kivo {

class Screen {
 public:
  Vec2 Size() const { return size_; }
  float Aspect() const { return size_.x / size_.y; }
  Rect SafeArea() const { return {insets_.min, size_ - insets_.max}; }

  // `insets` are the margins that something covers: lower left in `min`, upper right in `max`.
  void Resize(Vec2i size, Rect insets = {}) {
    const Vec2 pixels = glm::max(size, Vec2i(1));
    if (pixels == size_ && insets == insets_) return;
    size_ = pixels;
    insets_ = insets;
    resized();
  }

  Signal<> resized;
  float dpi = 0;  // 0 when the platform does not tell

 private:
  Vec2 size_{540, 960};
  Rect insets_;
};

}  // namespace kivo
