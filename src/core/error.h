// The exception that every fault is reported with. Its message names the thing that is missing or wrong.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace kivo {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

// Reads a list whose index comes from data. `what` names the list in the error.
template <class List>
decltype(auto) At(List& list, long long index, std::string_view what) {
  if (index < 0 || index >= static_cast<long long>(list.size())) {
    throw Error("{} has {} entries, so there is none at index {}", what, list.size(), index);
  }
  return list[static_cast<size_t>(index)];
}

}  // namespace kivo
