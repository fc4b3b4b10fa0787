// For scoped enumerations whose values are bits. In data, a set of them is a list of names.
#pragma once

#include <concepts>

namespace kivo {

template <class E, std::same_as<E>... More>
constexpr E Flags(E flag, More... more) {
  return static_cast<E>((static_cast<int>(flag) | ... | static_cast<int>(more)));
}

template <class E>
constexpr bool HasFlag(E set, E flag) {
  return Flags(set, flag) == set;
}

}  // namespace kivo
