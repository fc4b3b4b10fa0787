// The scenery of one plot: its fences keep to the board's edges, and they and the flowers spring up when the player
// moves in. Any of them may be left out.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"

namespace kivo {

class Animator;

class PlotBackgroundController final : public Component {
 public:
  static void Describe(Class<PlotBackgroundController>& c);

  // `size` is half the board's width and height.
  void SetFence(Vec2 size);
  void AnimateFence(Vec2 size, float duration);

  void AfterSessionStart();  // everything stands
  void AfterPlotUpgrade();   // nothing stands until PlayPlotUpgradeAnimation
  void PlayPlotUpgradeAnimation();

 private:
  void Play(const std::string& fenceClip, const std::string& flowerClip, float speed);

  Ref<Animator> fenceAnimator_;
  std::vector<Ref<Animator>> flowerAnimators_;
  Ref<Object> topFence_;
  Ref<Object> bottomFence_;
};

}  // namespace kivo
