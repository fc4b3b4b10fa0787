// Readable names of types and of enumeration values, for data files and error messages.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kivo {

// The name as it stands in the code, without our namespace.
std::string TypeName(const std::type_info& type);
// The name with every namespace it is in, ours included ("kivo::UIModule"), for messages about the code itself.
std::string FullTypeName(const std::type_info& type);

// The enumerators of one scoped enumeration.
class EnumInfo {
 public:
  struct Entry {
    int64_t value;
    std::string_view name;
  };

  // Takes the compiler's spelling of each candidate value and keeps those that have a name.
  EnumInfo(const std::type_info& type, std::initializer_list<Entry> signatures);

  const std::type_info& Type() const { return type_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::string NameOf(int64_t value) const;                      // the number when it has no name
  std::optional<int64_t> ValueOf(std::string_view name) const;  // exactly, then ignoring case

 private:
  const std::type_info& type_;
  std::vector<Entry> entries_;
};

namespace detail {
template <auto Value>
const char* EnumSignature() {
  return __PRETTY_FUNCTION__;
}

constexpr int kEnumCandidates = 56;
constexpr int EnumCandidate(int i) { return i < 48 ? i - 1 : 1 << (i - 42); }

template <class E, int... I>
EnumInfo ListEnum(std::integer_sequence<int, I...>) {
  return {typeid(E), {{EnumCandidate(I), EnumSignature<static_cast<E>(EnumCandidate(I))>()}...}};
}
}  // namespace detail

// Finds the enumerators from -1 to 46 and the single bits up to 8192, so that no enumeration needs a table of names.
template <class E>
const EnumInfo& EnumOf() {
  static const EnumInfo info = detail::ListEnum<E>(std::make_integer_sequence<int, detail::kEnumCandidates>());
  return info;
}

template <class E>
std::string EnumName(E value) {
  return EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

}  // namespace kivo
