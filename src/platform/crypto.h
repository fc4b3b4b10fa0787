// Hashes, unguessable bytes and GUIDs. Unlike the game's random numbers, nothing here follows the seed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kivo {

using Bytes16 = std::array<std::uint8_t, 16>;

// Fills the buffer from the operating system's secure generator.
void FillSecureRandom(std::span<std::uint8_t> buffer);

Bytes16 Md5(std::string_view data);

// With padding and without line breaks.
std::string Base64(std::string_view data);

// Hashes with a fresh salt. Takes about 60 ms at cost 10, and reads only the first 72 bytes of the text.
std::string Bcrypt(const std::string& text, int cost);

// Sixteen bytes in the usual memory order of a GUID: the first three groups are little-endian.
struct Guid {
  Bytes16 bytes{};

  static Guid NewRandom();

  // The 36-character form, in lower case.
  std::string ToString() const;
};

}  // namespace kivo
