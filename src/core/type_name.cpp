/*
 * Turns type_info and compiler signatures into readable names. TypeName shortens what FullTypeName
 * demangles, and EnumInfo cuts enumerator names out of signatures once, then searches that list in
 * both directions.
 */
#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/string_utils.h"

namespace kivo {

std::string TypeName(const std::type_info& type) {
  // Demangling would give the long basic_string spelling.
  if (type == typeid(std::string)) return "string";
  return ReplaceAll(ReplaceAll(FullTypeName(type), "kivo::", ""), "(anonymous namespace)::", "");
}

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free. On failure it returns null and the raw name
  // is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

EnumInfo::EnumInfo(const std::type_info& type, std::initializer_list<Entry> signatures) : type_(type) {
  for (auto [value, signature] : signatures) {
    // A signature ends in "= Enum::Name]", or in "= (Enum)7]" for a value without a name.
    signature.remove_suffix(1);
    // "Color::Red" leaves "Red", while "(Color)7" leaves "7", which is then dropped. The name
    // stays a view into the signature.
    const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    const bool isNumber = name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
    if (!isNumber) entries_.push_back({value, name});
  }
}

std::string EnumInfo::NameOf(int64_t value) const {
  for (const Entry& entry : entries_) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
  std::optional<int64_t> loose;
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
    // A loose match is only remembered, because an exact one may follow.
    if (!loose && EqualsIgnoreCase(entry.name, name)) loose = entry.value;
  }
  return loose;
}

}  // namespace kivo
