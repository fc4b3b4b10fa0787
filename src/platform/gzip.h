// Whole gzip streams (RFC 1952), in memory. Strings here hold bytes, not text.
#pragma once

#include <string>
#include <string_view>

namespace kivo {

std::string Gzip(std::string_view data);

// Throws when the stream is damaged or cut short. The length that the stream claims is checked, not trusted.
std::string Gunzip(std::string_view stream);

}  // namespace kivo
