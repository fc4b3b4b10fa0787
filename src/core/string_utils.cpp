/*
 * Compares, trims, cuts, joins and parses text byte by byte. Trim and Split return views into the
 * caller's text, which must outlive them, while the case changes, ReplaceAll and Join build new
 * strings. Both number parsers share one template that trims first and reports failure as an empty
 * optional.
 */
#include "core/string_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kivo {
namespace {

// Bytes other than ASCII letters, such as parts of UTF-8 characters, pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars takes '-' but no '+', so one plus is dropped here; "+-5" keeps its plus and is
  // therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // Text left over, as in "12px", fails just like an empty or out-of-range number.
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // Searching for an empty part yields an empty range, which would read as not found.
  return part.empty() || !std::ranges::search(text, part, {}, Lower, Lower).empty();
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    // The search resumes behind the match, so inserted text is not searched again: "aaa" with "aa"
    // to "b" gives "ba".
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
  return result;
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> number = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan"; those are dropped here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace kivo
