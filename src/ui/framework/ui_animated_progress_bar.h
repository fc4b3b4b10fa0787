// A bar over segments of different lengths, such as experience across levels. It shows the segment that the value is
// in, and moves towards a new value at `speed` segments a second.
#pragma once

#include "core/signal.h"
#include "engine/object/references.h"

namespace kivo {

class Image;
class Slider;

class UIAnimatedProgressBar final : public Component {
 public:
  static void Describe(Class<UIAnimatedProgressBar>& c);

  // The segments' boundaries, ascending.
  void Initialize(std::vector<float> cumulativeLimits, bool repeatLast);
  void Initialize(std::function<float(int)> getLimitFunc, int maxIndex);
  float operator[](int boundary) const;

  void SetValue(float value, bool animated);
  void SetPosition(float value);
  float FindPosition(float value, int& leftLimit) const;  // the fraction of its segment

  void OnUpdate() override;

  Signal<float, float> OnValueChanged;  // the value within its segment, and the segment's length
  Signal<int, int> OnLimitsChanged;

 private:
  Ref<Image> image_;
  Ref<Slider> slider_;  // shown in preference to the image
  float speed_ = 1;
  std::function<float(int)> getLimitFunc_;
  int maxIndex_ = 0;
  int currentLeftIndex_ = 0;
  float currentValue_ = 0;
  float target_ = 0;
};

}  // namespace kivo
