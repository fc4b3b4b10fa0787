/*
 * Converts the basic value types to and from JSON. Codec<T>::Read and Write hand over to the
 * Decode and Encode overloads, and overload resolution picks the form for each type. The integer,
 * enumeration and map key helpers work on int64_t or Json, so that the templates in the header can
 * share them and narrow the result themselves.
 */
#include "core/codec.h"

#include "core/string_utils.h"

namespace kivo {
namespace {

constexpr std::string_view kAxes[] = {"x", "y", "z"};

void Decode(const Json& json, bool& value) { value = json.AsBool(); }
void Decode(const Json& json, float& value) { value = json.AsFloat(); }
void Decode(const Json& json, double& value) { value = json.AsDouble(); }
void Decode(const Json& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }
void Decode(const Json& json, Json& value) { value = json; }

// Axes that are not given keep their value.
template <int N, class T>
void Decode(const Json& json, glm::vec<N, T>& vector) {
  if (json.IsArray()) {
    const std::vector<Json>& items = json.Items();
    // A Vec3 accepts [1, 2], which sets x and y and leaves z alone; a Vec2 refuses three items.
    if (items.size() < 2 || items.size() > N) json.Expected(N == 2 ? "[x, y]" : "[x, y] or [x, y, z]");
    for (size_t i = 0; i < items.size(); ++i) ReadJson(items[i], vector[static_cast<int>(i)]);
    return;
  }
  if (!json.IsObject()) json.Expected("a vector");
  for (int i = 0; i < N; ++i) {
    if (const Json* axis = json.Find(kAxes[i])) ReadJson(*axis, vector[i]);
  }
}

void Decode(const Json& json, Color& color) {
  // The kind is tested before the text is fetched, so a number or null also ends in the message
  // about colours.
  const bool isHex = json.IsString() && json.AsString().starts_with('#');
  const std::optional<Color> parsed = isHex ? Color::FromHex(json.AsString().substr(1)) : std::nullopt;
  if (!parsed) json.Expected(R"(a colour, "#RRGGBB" or "#RRGGBBAA")");
  color = *parsed;
}

void Decode(const Json& json, DateTime& date) {
  const std::optional<DateTime> parsed = DateTime::ParseIso(json.AsString());
  if (!parsed) json.Expected("an ISO 8601 date");
  date = *parsed;
}

// The fallback for types that Json can be made from directly. The more specialised overloads below
// win for dates, vectors and colours.
Json Encode(const auto& value) { return value; }
Json Encode(const DateTime& date) { return date.ToIso(); }

template <int N, class T>
Json Encode(const glm::vec<N, T>& vector) {
  Json json;
  for (int i = 0; i < N; ++i) json[kAxes[i]] = vector[i];
  return json;
}

Json Encode(const Color& color) {
  // Clamping keeps each channel within two hex digits: 0.2 becomes 33, and 1.5 becomes FF.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

template <OneOf<bool, float, double, std::string, Json, Vec2, Vec3, Vec2i, Vec3i, Color, DateTime> T>
void Codec<T>::Read(const Json& json, T& value, const ReadContext&) {
  Decode(json, value);
}

template <OneOf<bool, float, double, std::string, Json, Vec2, Vec3, Vec2i, Vec3i, Color, DateTime> T>
Json Codec<T>::Write(const T& value) {
  return Encode(value);
}

// The member functions are defined only in this file, so a type added to the OneOf list needs a
// line here too, or its users fail to link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Json>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec2i>;
template struct Codec<Vec3i>;
template struct Codec<Color>;
template struct Codec<DateTime>;

void ThrowNotWritable(const std::type_info& type) { throw Error("{} cannot be written as JSON", TypeName(type)); }

int64_t ReadInteger(const Json& json, int64_t min, int64_t max) {
  const int64_t value = json.AsInteger();
  if (value < min || value > max) json.Expected(fmt::format("a number from {} to {}", min, max));
  return value;
}

int64_t ReadEnum(const Json& json, const EnumInfo& info) {
  // A number is checked against the 32-bit range only, not against the entries, so combined flags
  // can be read back.
  if (json.IsNumber()) return ReadInteger(json, INT32_MIN, INT32_MAX);
  if (json.IsArray()) {
    int64_t flags = 0;
    // Flags are joined by OR: names standing for 1 and 4 give 5, and an empty list gives 0.
    for (const Json& flag : json.Items()) flags |= ReadEnum(flag, info);
    return flags;
  }
  if (const auto value = json.IsString() ? info.ValueOf(json.AsString()) : std::nullopt) return *value;
  std::vector<std::string> names;
  for (const EnumInfo::Entry& entry : info.Entries()) names.emplace_back(entry.name);
  json.Expected("one of " + Join(names, ", "));
}

// JSON member names are texts, so integer keys must be turned back: "12" becomes the number 12.
// Other names stay text, which lets ReadEnum look them up.
Json KeyAsNumber(const std::string& name) {
  const std::optional<int64_t> number = ParseInteger(name);
  return number ? Json(*number) : Json(name);
}

}  // namespace kivo
