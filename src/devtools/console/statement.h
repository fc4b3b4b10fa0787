// A console line split into tokens: runs without white space, or anything between two double quotes.
// Positions count characters, not bytes.
#pragma once

#include <string>
#include <vector>

namespace kivo {

struct Token {
  std::string text;  // as typed, quotes included
  int startIndex = 0;
  int length = 0;
  int tokenIndex = 0;

  std::string Text() const;  // without the quotes
  bool IsDoubleQuoted() const { return text.starts_with('"') || text.ends_with('"'); }
};

class Statement {
 public:
  // The flag gives a line that ends in a blank an empty last token: the argument about to be typed.
  explicit Statement(std::string text, bool addTokenIfHasSpaceAtTheEnd = false);

  const std::string& Text() const { return text_; }
  int Length() const { return static_cast<int>(tokens_.size()); }
  const Token& operator[](int index) const;
  std::string Instruction() const { return (*this)[0].Text(); }
  std::vector<std::string> Arguments() const;

  // Between character positions and the byte offsets of Text().
  int CharIndexOf(size_t byteOffset) const;
  size_t ByteOffsetOf(int charIndex) const;

  // The last token for a position that lies in none; null when there are no tokens.
  const Token* GetTokenAt(int charIndex) const;

  // Puts a completion into the line, quoted if need be. Past the last token it is appended.
  void ReplaceToken(int index, std::string newValue);

 private:
  void RefreshTokens();

  std::string text_;
  std::vector<Token> tokens_;
  bool addTokenIfHasSpaceAtTheEnd_;
};

}  // namespace kivo
