// Cuts everything at and below its object off at the object's rectangle. The cut is always upright on the screen.
#pragma once

#include "engine/draw/drawable.h"

namespace kivo {

class Mask final : public Drawable {
 public:
  void OnAttach() override { Owner().Rectangle(); }
  void Enclose(DrawScope& scope, DrawQueue& queue) const override;
};

}  // namespace kivo
