// Between UTF-8 bytes and code points.
#pragma once

#include <string>
#include <string_view>

namespace kivo::Utf8 {

// Takes the first character off a non-empty `text`. A malformed byte is taken alone and reads as U+FFFD.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t code);

}  // namespace kivo::Utf8
