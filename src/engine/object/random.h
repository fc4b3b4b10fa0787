// Random numbers that repeat for the same seed on every machine. A copy of a generator is its saved state.
#pragma once

#include <cstdint>

#include "core/math.h"

namespace kivo {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  double Fraction();                  // from 0 to below 1
  float Value();                      // from 0 to 1, both included
  float Range(float min, float max);  // both ends included
  int Range(int min, int max);        // `max` excluded; `min` when the range is empty
  Vec2 InsideUnitCircle();

 private:
  uint64_t state_;
};

// The engine's own generator, seeded at start. Seed further generators from it.
RandomGenerator& EngineRandom();

}  // namespace kivo
