// A JSON value that is cheap to include. Objects keep their members' order.
//
// Reading a value as the wrong kind throws. Numbers that JSON cannot hold are written as the texts "NaN", "Infinity"
// and "-Infinity", and read back from them.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Json {
 public:
  enum class Kind { Null, Bool, Integer, Float, Double, String, Array, Object };
  struct Member;

  // Values are walked recursively, so a damaged file must not be able to nest without end.
  static constexpr size_t kMaxDepth = 200;

  Json();
  Json(std::nullptr_t);
  Json(std::same_as<bool> auto value) : Json(Kind::Bool, value) {}
  template <std::integral Int>
  requires(!std::same_as<Int, bool>) Json(Int value) : Json(Kind::Integer, static_cast<int64_t>(value)) {}
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::initializer_list<Member> members);
  static Json Parse(std::string_view text);  // comments are allowed; the error tells line and column

  // Without indentation unless one is given. Floats are written in the shortest form that reads back the same.
  std::string Dump(int indent = 0) const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Float || kind_ == Kind::Double; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const;
  int64_t AsInteger() const;  // also from a number without a fraction
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  const std::vector<Json>& Items() const;
  std::vector<Json>& Items();
  const std::vector<Member>& Members() const;
  std::vector<Member>& Members();

  // Null when this is no object or has no such member.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  const Json& At(std::string_view name) const;

  // These turn a null into an object or an array first.
  Json& operator[](std::string_view name);
  Json& Push(Json item);
  bool Erase(std::string_view name);

  bool operator==(const Json& other) const;

  // Throws "expected <what>, found <this value>".
  [[noreturn]] void Expected(std::string_view what) const;

 private:
  Json(Kind kind, int64_t integer);

  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string name;
  Json value;
  bool operator==(const Member&) const = default;
};

}  // namespace kivo
