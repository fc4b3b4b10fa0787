/*
 * Stores a value as a kind tag beside plain fields: integer_ serves booleans and integers, real_
 * both floating kinds. Fields that the kind does not use stay at their defaults, so lookups and
 * comparisons may read them without testing the tag. The typed accessors do test it and throw
 * through Expected, which quotes the value as Dump writes it.
 */
#include "core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/error.h"

namespace kivo {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Kind kind, int64_t integer) : kind_(kind), integer_(integer) {}
Json::Json(float value) : kind_(Kind::Float), real_(value) {}
Json::Json(double value) : kind_(Kind::Double), real_(value) {}
Json::Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be assigned one of its own children.
Json& Json::operator=(Json other) noexcept {
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  string_.swap(other.string_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

Json Json::Array(std::vector<Json> items) {
  Json array(Kind::Array, 0);
  array.items_ = std::move(items);
  return array;
}

Json Json::Object() { return Json(Kind::Object, 0); }

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  // Going through operator[] makes a repeated name overwrite: a=1, b=2, a=3 gives a=3, then b=2.
  for (const auto& [name, value] : members) object[name] = value;
  return object;
}

void Json::Expected(std::string_view what) const {
  constexpr size_t kShown = 60;
  const std::string text = Dump();
  throw Error("expected {}, found {}{}", what, text.substr(0, kShown), text.size() > kShown ? "..." : "");
}

bool Json::AsBool() const {
  if (!IsBool()) Expected("true or false");
  return integer_ != 0;
}

int64_t Json::AsInteger() const {
  if (IsInteger()) return integer_;
  // NaN fails the trunc comparison and infinity fails the bound, which also keeps the cast below
  // defined. So 3.0 gives 3, while 2.5 throws.
  if (!IsNumber() || real_ != std::trunc(real_) || std::abs(real_) >= 0x1p63) Expected("a whole number");
  return static_cast<int64_t>(real_);
}

double Json::AsDouble() const {
  using Limits = std::numeric_limits<double>;
  if (IsNumber()) return IsInteger() ? static_cast<double>(integer_) : real_;
  // string_ is empty for every kind but String, so other kinds fall through to the throw.
  if (string_ == "NaN") return Limits::quiet_NaN();
  if (string_ == "Infinity") return Limits::infinity();
  if (string_ == "-Infinity") return -Limits::infinity();
  Expected("a number");
}

float Json::AsFloat() const {
  const double value = AsDouble();
  const float narrowed = static_cast<float>(value);
  // 1e39 is finite as a double but overflows a float, so it throws; NaN and the infinities pass
  // through.
  if (std::isfinite(value) && !std::isfinite(narrowed)) Expected("a number of single precision");
  return narrowed;
}

const std::string& Json::AsString() const {
  if (!IsString()) Expected("a text");
  return string_;
}

const std::vector<Json>& Json::Items() const {
  if (!IsArray()) Expected("a list");
  return items_;
}

const std::vector<Json::Member>& Json::Members() const {
  if (!IsObject()) Expected("an object");
  return members_;
}

// as_const selects the const overload, without which this would call itself; casting the const
// away is fine because *this is not const.
std::vector<Json>& Json::Items() { return const_cast<std::vector<Json>&>(std::as_const(*this).Items()); }
std::vector<Json::Member>& Json::Members() { return const_cast<std::vector<Member>&>(std::as_const(*this).Members()); }
Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json* Json::Find(std::string_view name) const {
  const auto member = std::ranges::find(members_, name, &Member::name);
  return member == members_.end() ? nullptr : &member->value;
}

const Json& Json::At(std::string_view name) const {
  if (const Json* value = Find(name)) return *value;
  Expected(fmt::format("an object with the member '{}'", name));
}

Json& Json::operator[](std::string_view name) {
  if (IsNull()) kind_ = Kind::Object;
  if (Json* value = Find(name)) return *value;
  // For a kind other than object, Find has found nothing and Members() throws here. A new member
  // starts as null, and adding it may move the others, invalidating references to them.
  return Members().emplace_back(Member{std::string(name), {}}).value;
}

// Taking the item by value means that one of this array's own elements can be pushed: it is copied
// before the list grows.
Json& Json::Push(Json item) {
  if (IsNull()) kind_ = Kind::Array;
  return Items().emplace_back(std::move(item));
}

bool Json::Erase(std::string_view name) {
  // Removes every member of that name, as parsed text may repeat one, whereas Find returns just
  // the first.
  return std::erase_if(members_, [name](const Member& member) { return member.name == name; }) > 0;
}

bool Json::operator==(const Json& other) const {
  // Mixed kinds compare as doubles, so 1 equals 1.0; two integers go on to the exact comparison
  // below. Objects also compare by member order.
  if (IsNumber() && other.IsNumber() && kind_ != other.kind_) return AsDouble() == other.AsDouble();
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && string_ == other.string_ &&
         items_ == other.items_ && members_ == other.members_;
}

}  // namespace kivo
