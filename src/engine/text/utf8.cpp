/*
 * Converts between UTF-8 and code points, one character per call. Malformed input gives the
 * replacement character and moves the reader on by one byte; Take needs a text that is not empty.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace kivo::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// By length in bytes; anything smaller has a shorter form.
constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t Take(std::string_view& text) {
  const std::string_view bytes = text;
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto length = static_cast<size_t>(std::countl_one(lead));
  // One byte goes now and the rest only once the sequence has proved valid, so a letter after a
  // broken lead byte is not lost.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > bytes.size()) return kReplacement;

  char32_t code = lead & (0x7FU >> length);
  for (const char byte : bytes.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

void Append(std::string& text, char32_t code) {
  if (code < kSmallest[2]) {
    text += static_cast<char>(code);
    return;
  }
  const int length = code < kSmallest[3] ? 2 : code < kSmallest[4] ? 3 : 4;
  // The cast cuts the shifted mask to its low byte: for 0x20AC the length is 3, the mask 0xE0, and
  // the bytes are E2 82 AC.
  text += static_cast<char>(0xFF00U >> length | code >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) text += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

}  // namespace kivo::Utf8
