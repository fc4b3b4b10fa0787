#include "devtools/console/statement.h"

#include <algorithm>

#include "core/error.h"

namespace kivo {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr size_t kNone = std::string_view::npos;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

int CountCharacters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

// Quotes count only around at least one character.
std::string_view LeadingToken(std::string_view text) {
  const size_t closingQuote = text.starts_with('"') ? text.find('"', 1) : kNone;
  const bool quoted = closingQuote != kNone && closingQuote > 1;
  return text.substr(0, quoted ? closingQuote + 1 : text.find_first_of(kWhiteSpace));
}

}  // namespace

std::string Token::Text() const {
  const size_t first = text.find_first_not_of('"');
  return first == kNone ? "" : text.substr(first, text.find_last_not_of('"') - first + 1);
}

Statement::Statement(std::string text, bool addTokenIfHasSpaceAtTheEnd)
    : text_(std::move(text)), addTokenIfHasSpaceAtTheEnd_(addTokenIfHasSpaceAtTheEnd) {
  RefreshTokens();
}

const Token& Statement::operator[](int index) const { return At(tokens_, index, "The statement"); }

std::vector<std::string> Statement::Arguments() const {
  std::vector<std::string> arguments;
  for (size_t i = 1; i < tokens_.size(); ++i) arguments.push_back(tokens_[i].Text());
  return arguments;
}

int Statement::CharIndexOf(size_t byteOffset) const {
  return CountCharacters(std::string_view(text_).substr(0, byteOffset));
}

size_t Statement::ByteOffsetOf(int charIndex) const {
  for (size_t at = 0; at < text_.size(); ++at) {
    if (StartsCharacter(text_[at]) && charIndex-- == 0) return at;
  }
  return text_.size();
}

const Token* Statement::GetTokenAt(int charIndex) const {
  if (tokens_.empty()) return nullptr;
  if (charIndex <= 0) return &tokens_.front();
  for (const Token& token : tokens_) {
    if (token.startIndex <= charIndex && charIndex < token.startIndex + token.length) return &token;
  }
  return &tokens_.back();
}

void Statement::ReplaceToken(int index, std::string newValue) {
  if (index < Length()) {
    const Token& token = (*this)[index];
    if (token.IsDoubleQuoted() || newValue.find(' ') != kNone) newValue = '"' + newValue + '"';
    if (index == Length() - 1) newValue += ' ';
    text_.replace(ByteOffsetOf(token.startIndex), token.text.size(), newValue);
  } else {
    text_ += newValue + ' ';
  }
  RefreshTokens();
}

void Statement::RefreshTokens() {
  tokens_.clear();
  const std::string_view line = text_;
  for (size_t at = 0; (at = line.find_first_not_of(kWhiteSpace, at)) != kNone;) {
    const std::string_view token = LeadingToken(line.substr(at));
    tokens_.push_back({std::string(token), CharIndexOf(at), CountCharacters(token), Length()});
    at += token.size();
  }
  if (addTokenIfHasSpaceAtTheEnd_ && line.ends_with(' ')) tokens_.push_back({"", CountCharacters(line), 0, Length()});
}

}  // namespace kivo
