// How scrolled content moves along one axis: under the finger, coasting after a flick, and springing back from beyond
// its ends. The offset is 0 at the start of the content and `range` at its end.
#pragma once

#include <optional>

namespace kivo {

class ScrollAxis {
 public:
  struct Limits {
    float range = 0;     // how much of the content is out of view
    float viewSize = 0;  // scales the give beyond the ends
    bool elastic = true;
  };

  void Grab(float offset, const Limits& limits);
  // The offset once the finger has travelled that far since the grab.
  float Dragged(float travel, const Limits& limits) const;
  // Each frame of a drag, so that the release knows the speed.
  void Track(float offset, float seconds);

  // Eases to the offset in place of coasting.
  void GlideTo(float offset) { goal_ = offset; }
  std::optional<float> Goal() const { return goal_; }
  void Stop();

  // The offset after that long without a finger.
  float Step(float offset, float seconds, const Limits& limits);
  float Velocity() const { return velocity_; }

 private:
  float grabbedAt_ = 0;
  float tracked_ = 0;
  float velocity_ = 0;
  std::optional<float> goal_;
};

}  // namespace kivo
