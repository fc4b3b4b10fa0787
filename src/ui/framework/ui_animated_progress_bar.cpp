/*
 * Maps a running total to a segment and a fraction of it, and shows that fraction on a slider or
 * image. SetValue sets the target, and OnUpdate moves currentValue_ towards it through
 * SetPosition, which also sends the signals. Initialize must come before the first value, since
 * reading a boundary throws without it.
 */
#include "ui/framework/ui_animated_progress_bar.h"

#include "core/log.h"
#include "engine/draw/image.h"
#include "engine/object/time.h"
#include "engine/widgets/slider.h"

namespace kivo {

void UIAnimatedProgressBar::Describe(Class<UIAnimatedProgressBar>& c) {
  c.Field("image", &UIAnimatedProgressBar::image_);
  c.Field("slider", &UIAnimatedProgressBar::slider_);
  c.Field("speed", &UIAnimatedProgressBar::speed_);
}

void UIAnimatedProgressBar::Initialize(std::vector<float> cumulativeLimits, bool repeatLast) {
  const int count = static_cast<int>(cumulativeLimits.size());
  const auto limit = [limits = std::move(cumulativeLimits), count, repeatLast](int i) {
    if (i < count) return i < 0 ? 0 : limits[i];
    if (!repeatLast || count == 0) return std::numeric_limits<float>::max();
    // Beyond the list, the last segment's length repeats: limits of 100 and 250 continue with 400
    // and 550. A single limit counts its length from 0.
    return limits.back() + (limits.back() - (count > 1 ? limits[count - 2] : 0)) * static_cast<float>(i - count + 1);
  };
  Initialize(limit, repeatLast ? INT32_MAX : count);
}

void UIAnimatedProgressBar::Initialize(std::function<float(int)> getLimitFunc, int maxIndex) {
  getLimitFunc_ = std::move(getLimitFunc);
  maxIndex_ = maxIndex;
}

float UIAnimatedProgressBar::operator[](int boundary) const {
  if (!getLimitFunc_) throw Error("Animated progressbar is not initialized");
  return getLimitFunc_(boundary);
}

float UIAnimatedProgressBar::FindPosition(float value, int& leftLimit) const {
  // With limits 100, 250 and 500, a value of 120 lies between boundaries 0 and 1, at 20 / 150. A
  // value equal to a boundary opens the next segment. In the first segment leftLimit is -1, and
  // past the last boundary the fraction exceeds 1.
  int right = 0;
  while (right < maxIndex_ - 1 && (*this)[right] <= value) ++right;
  leftLimit = right - 1;
  return (value - (*this)[leftLimit]) / ((*this)[right] - (*this)[leftLimit]);
}

void UIAnimatedProgressBar::SetPosition(float value) {
  int left = 0;
  const float fraction = FindPosition(value, left);
  if (slider_)
    slider_->SetValue(fraction);
  else if (image_)
    image_->SetFillAmount(fraction);
  else
    Log::Error("Target not set!");
  OnValueChanged(value - (*this)[left], (*this)[left + 1] - (*this)[left]);
  if (std::exchange(currentLeftIndex_, left) != left) OnLimitsChanged(left, left + 1);
}

void UIAnimatedProgressBar::SetValue(float value, bool animated) {
  target_ = value;
  if (!animated) SetPosition(currentValue_ = value);
}

void UIAnimatedProgressBar::OnUpdate() {
  if (currentValue_ == target_) return;
  // Speed is in segments: at speed 1, a frame of 0.1 seconds moves 15 units in a segment 150 long.
  const float segment = std::abs((*this)[currentLeftIndex_ + 1] - (*this)[currentLeftIndex_]);
  SetPosition(currentValue_ = MoveTowards(currentValue_, target_, Time::Delta() * segment * speed_));
}

}  // namespace kivo
