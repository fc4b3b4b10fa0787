// A range of floats from the configuration.
#pragma once

namespace kivo {

template <class T>
class Class;

struct MinMax {
  float min = 0;
  float max = 0;

  static void Describe(Class<MinMax>& c);

  float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
  float GetRandom() const;
  bool operator==(const MinMax&) const = default;
};

}  // namespace kivo
