// Fades its object and everything below it, and says whether the controls there take input.
#pragma once

#include "engine/draw/drawable.h"

namespace kivo {

class CanvasGroup final : public Drawable {
 public:
  static void Describe(Class<CanvasGroup>& c);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // When false, touches pass through.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  void Enclose(DrawScope& scope, DrawQueue& queue) const override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace kivo
