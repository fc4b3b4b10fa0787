// Sizes its object to what the object holds: the children of its layout group, or else its text or image.
#pragma once

#include "engine/widgets/layout.h"

namespace kivo {

class SizeFitter final : public Layout {
 public:
  static void Describe(Class<SizeFitter>& c);

  void OnAttach() override;

 private:
  void Rebuild() override;
  float Wanted(int axis) const;

  bool width_ = false;
  bool height_ = false;
  Vec2 minSize_{0, 0};
  Vec2 maxSize_{0, 0};  // 0: no limit
};

}  // namespace kivo
