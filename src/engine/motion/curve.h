// A number over time, given by keys: [[0, 0], [0.2, 1.2, "QuadOut"], [0.5, 1]].
// A key's third entry is the ease that leads to it; the default is "SineInOut". The curve is level beyond its ends.
#pragma once

#include <vector>

#include "core/json.h"
#include "engine/motion/easing.h"

namespace kivo {

struct KeyTime {
  float time = 0;
  EaseType ease = EaseType::SineInOut;
};

// Where a time falls among keys: `blend` of the way from one to the other (an ease may overshoot).
struct KeySpan {
  size_t from, to;
  float blend;
};

std::vector<KeyTime> ReadKeyTimes(const Json& keys);                // they must ascend
KeySpan FindKeySpan(const std::vector<KeyTime>& keys, float time);  // there must be a key

class Curve {
 public:
  Curve() = default;  // 0 everywhere
  static Curve Line(float fromTime, float from, float toTime, float to, EaseType ease = EaseType::Lerp);
  static Curve FromJson(const Json& json);

  float Evaluate(float time) const;
  float Duration() const { return times_.empty() ? 0 : times_.back().time; }  // the time of the last key
  bool IsEmpty() const { return times_.empty(); }

 private:
  std::vector<KeyTime> times_;
  std::vector<float> values_;
};

}  // namespace kivo
