// The game's random draws and weighted choices. RandomUtils has a generator of its own, seeded from the engine's on
// first use; RndUtil draws from the engine's. Drawing from an empty list throws.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/ordered_map.h"
#include "engine/object/random.h"

namespace kivo {

namespace detail {

template <class List>
decltype(auto) DrawElement(List& list, RandomGenerator& random) {
  return At(list, random.Range(0, static_cast<int>(list.size())), "The list to draw from");
}

template <class T>
T PopElement(std::vector<T>& list, RandomGenerator& random) {
  T& drawn = DrawElement(list, random);
  T element = std::move(drawn);
  list.erase(list.begin() + (&drawn - list.data()));
  return element;
}

// An index into `weights`, which is not empty.
size_t DrawByWeight(std::span<const int> weights, RandomGenerator& random);
size_t DrawByWeight(std::span<const float> weights, RandomGenerator& random);

}  // namespace detail

namespace RandomUtils {

inline constexpr int DefaultRandomStringLength = 16;
inline constexpr std::string_view DefaultRandomStringChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

RandomGenerator& Random();
void ChangeSeed(int seed);
void ChangeSeedByLevel(int level);

float Float();  // from 0 to below 1
float Float(float minValue, float maxValue);
bool Bool(float chance);
int Sign();

// The upper bound is excluded, except that an empty range gives the lower. A reversed range throws.
int Int();
int Int(int maxValue);
int Int(int minValue, int maxValue);

std::string String(int length = DefaultRandomStringLength, std::string_view chars = DefaultRandomStringChars);
std::string CountryCode();

template <class List>
auto RandomElement(const List& list) {
  return detail::DrawElement(list, Random());
}

template <class List>
auto Element(const List& list) {
  return RandomElement(list);
}

template <class T>
T RandomPop(std::vector<T>& list) {
  return detail::PopElement(list, Random());
}

// Leaves the sequence of Random() alone.
template <class T>
void Shuffle(std::vector<T>& list) {
  RandomGenerator random(EngineRandom().Next());
  for (int n = static_cast<int>(list.size()); n >= 2; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}

// A weight of 0 never wins unless all are 0; then the last entry does. Without entries: -1, or an empty key.
int WeightedRandom(std::span<const float> weights);
inline int GetWeightedRandomIndex(std::span<const float> weights) { return WeightedRandom(weights); }

template <class Key, class Weight>
Key GetWeightedRandom(const OrderedMap<Key, Weight>& map, RandomGenerator& random = Random()) {
  if (map.empty()) return {};
  std::vector<Weight> weights;
  for (const auto& [key, weight] : map) weights.push_back(weight);
  return map.begin()[detail::DrawByWeight(weights, random)].first;
}

}  // namespace RandomUtils

namespace DictionaryExtensions {

using RandomUtils::GetWeightedRandom;

// Appends: the buffer is not cleared first.
template <class Range, class T>
std::vector<T>& ToList(const Range& source, std::vector<T>& buffer) {
  for (const auto& element : source) buffer.push_back(element);
  return buffer;
}

}  // namespace DictionaryExtensions

namespace RndUtil {

template <class List>
auto RandomElement(const List& list) {
  return detail::DrawElement(list, EngineRandom());
}

template <class T>
T RandomPop(std::vector<T>& list) {
  return detail::PopElement(list, EngineRandom());
}

}  // namespace RndUtil

// While this lives, the engine's generator runs from `seed`; afterwards its sequence goes on as if nothing had been
// drawn. Does nothing without a seed.
class [[nodiscard]] SeededScope {
 public:
  explicit SeededScope(std::optional<int> seed);
  SeededScope(const SeededScope&) = delete;
  SeededScope& operator=(const SeededScope&) = delete;
  ~SeededScope();

 private:
  std::optional<RandomGenerator> saved_;
};

}  // namespace kivo
