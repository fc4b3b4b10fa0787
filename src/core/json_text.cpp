// JSON to text and back.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/error.h"
#include "core/json.h"

namespace kivo {
namespace {

// Turns the parser's events straight into a Json tree. open_ is the path from the root to the
// innermost open container, and Next picks where the coming value goes. Returning true lets the
// parser go on; errors leave by throwing.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  Json root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // 9223372036854775807 stays an integer; one more no longer fits in int64_t and becomes a
    // double.
    return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(value);
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    // The null value is a placeholder that the next event fills through Next. Repeated names are
    // not merged.
    open_.back()->Members().push_back({std::move(name), {}});
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    throw Error(std::string(message.substr(message.find("] ") + 2)));
  }

 private:
  // Call once per value: in an array each call appends a new element.
  Json& Next() {
    if (open_.empty()) return root;
    return open_.back()->IsArray() ? open_.back()->Push({}) : open_.back()->Members().back().value;
  }

  bool Add(Json value) {
    Next() = std::move(value);
    return true;
  }

  bool Open(Json container) {
    if (open_.size() == Json::kMaxDepth) throw Error("parse error: nested more than {} deep", Json::kMaxDepth);
    // These pointers stay valid because only the innermost container grows: a parent's list gets
    // no new element until its open child is closed.
    open_.push_back(&(Next() = std::move(container)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
};

// Appends to text by recursion: Write hands containers to WriteAll, which calls Write for each
// element. The overload for members lets one loop serve arrays and objects.
class Writer {
 public:
  explicit Writer(int indent) : indent_(indent) {}

  std::string text;

  void Write(const Json& json) {
    switch (json.GetKind()) {
      case Json::Kind::Null: text += "null"; break;
      case Json::Kind::Bool: text += json.AsBool() ? "true" : "false"; break;
      case Json::Kind::Integer: text += std::to_string(json.AsInteger()); break;
      case Json::Kind::Float: WriteReal(json.AsFloat()); break;
      case Json::Kind::Double: WriteReal(json.AsDouble()); break;
      case Json::Kind::String: WriteString(json.AsString()); break;
      case Json::Kind::Array: WriteAll('[', json.Items(), ']'); break;
      case Json::Kind::Object: WriteAll('{', json.Members(), '}'); break;
    }
  }

 private:
  void Write(const Json::Member& member) {
    WriteString(member.name);
    text += indent_ > 0 ? ": " : ":";
    Write(member.value);
  }

  void WriteAll(char open, const auto& elements, char close) {
    text += open;
    ++depth_;
    for (const auto& element : elements) {
      // The first element is known by its address; each later one is preceded by a comma.
      if (&element != elements.data()) text += ',';
      BreakLine();
      Write(element);
    }
    // Lowered before the line break so that the closing bracket lines up with the line that opened
    // it. Empty containers stay on one line as [] or {}.
    --depth_;
    if (!elements.empty()) BreakLine();
    text += close;
  }

  void WriteReal(std::floating_point auto value) {
    if (!std::isfinite(value)) return WriteString(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
    // The argument keeps its own type, so the float 0.1f gives 0.1 and not the longer digits of
    // its double.
    const std::string digits = fmt::format("{}", value);
    text += digits;
    // 3.0 is formatted as 3; the added .0 makes it read back as a real number rather than an
    // integer.
    if (digits.find_first_of(".e") == std::string::npos) text += ".0";
  }

  void WriteString(const std::string& value) {
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (plain) {
      text.append(1, '"').append(value).append(1, '"');
    } else {
      // Escapes what needs it and keeps other UTF-8 as it is; invalid bytes are replaced, where
      // the default handler would throw.
      text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  void BreakLine() {
    if (indent_ > 0) text.append(1, '\n').append(static_cast<size_t>(depth_ * indent_), ' ');
  }

  int indent_;
  int depth_ = 0;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  // Strict refuses anything but comments and white space after the value. Malformed text throws
  // from parse_error, so a half-built root is never returned.
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
  Writer writer(indent);
  writer.Write(*this);
  return std::move(writer.text);
}

}  // namespace kivo
