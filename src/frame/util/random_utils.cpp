/*
 * Turns generator output into bounded numbers, strings and weighted picks. The RandomUtils draws
 * share one generator, while SeededScope swaps the engine's own out and puts it back when it ends.
 * A weighted pick draws a number below the sum of the weights and walks their running total.
 */
#include "frame/util/random_utils.h"

#include <numeric>

#include "core/singleton.h"
#include "frame/util/country.h"

namespace kivo {
namespace {

struct SharedGenerator {
  RandomGenerator random{EngineRandom().Next()};
};

// Narrowing a double below 1 can round up to 1, so this takes just the 24 bits that a float holds.
float UnitFloat(RandomGenerator& random) { return static_cast<float>(random.Next() >> 40) * 0x1p-24f; }

template <class Weight>
size_t IndexAt(std::span<const Weight> weights, Weight drawn) {
  // Rounding can put a draw at the very end; it then belongs to the last entry that can win at all.
  size_t fallback = weights.size() - 1;
  Weight running = 0;
  // With weights 2, 0, 3 a draw of 2 passes index 0 and gives 2; the zero adds nothing, so the
  // strict comparison cannot pick it.
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (drawn < running) return i;
    if (weights[i] > 0) fallback = i;
  }
  return fallback;
}

}  // namespace

size_t detail::DrawByWeight(std::span<const int> weights, RandomGenerator& random) {
  return IndexAt(weights, random.Range(0, std::accumulate(weights.begin(), weights.end(), 0)));
}

size_t detail::DrawByWeight(std::span<const float> weights, RandomGenerator& random) {
  // Starting from 0.f keeps the sum in float; a plain 0 would cut off fractions.
  return IndexAt(weights, UnitFloat(random) * std::accumulate(weights.begin(), weights.end(), 0.f));
}

namespace RandomUtils {

RandomGenerator& Random() { return Singleton<SharedGenerator>().random; }
void ChangeSeed(int seed) { Random() = RandomGenerator(seed); }
// Level 3 gives seed 826; widening first keeps the product from overflowing int.
void ChangeSeedByLevel(int level) { Random() = RandomGenerator(int64_t{level} * 229 + 139); }

float Float() { return UnitFloat(Random()); }
float Float(float minValue, float maxValue) { return minValue + (maxValue - minValue) * Float(); }
bool Bool(float chance) { return Float() < chance; }
int Sign() { return Bool(0.5f) ? 1 : -1; }

int Int() { return Int(std::numeric_limits<int>::max()); }
int Int(int maxValue) { return Int(0, maxValue); }

int Int(int minValue, int maxValue) {
  if (maxValue < minValue) throw Error("There is no random number from {} up to {}", minValue, maxValue);
  return Random().Range(minValue, maxValue);
}

std::string String(int length, std::string_view chars) {
  std::string text;
  for (int i = 0; i < length; ++i) text += Element(chars);
  return text;
}

std::string CountryCode() { return std::string(Element(Country::Countries()).Iso31661Alpha2Code); }

int WeightedRandom(std::span<const float> weights) {
  // The empty case must stop here, as IndexAt takes size() - 1.
  return weights.empty() ? -1 : static_cast<int>(detail::DrawByWeight(weights, Random()));
}

}  // namespace RandomUtils

SeededScope::SeededScope(std::optional<int> seed) {
  // The exchange installs the seeded generator and keeps the old one, position included, for the
  // destructor.
  if (seed) saved_ = std::exchange(EngineRandom(), RandomGenerator(*seed));
}

SeededScope::~SeededScope() {
  if (saved_) EngineRandom() = *saved_;
}

}  // namespace kivo
