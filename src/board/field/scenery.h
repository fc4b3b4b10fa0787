// Two pieces of the board's picture that adapt as the board grows and the camera draws back.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace kivo {

class SpriteRenderer;

// As many rows as fit on the soil, spread evenly.
class Furrows final : public Visual {
 public:
  static void Describe(Class<Furrows>& c);

  void Paint(Painter& painter) const override;

 private:
  Ref<SpriteRenderer> soil_;
  Sprite sprite_;
};

// Scales with the camera's view, so that the horizon stays behind the orders at every level. What lies below it is
// laid out for a view of 15 units from top to bottom.
class Backdrop final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { cameraChanges_.Disconnect(); }

 private:
  void Fit();

  Connection cameraChanges_;
};

}  // namespace kivo
