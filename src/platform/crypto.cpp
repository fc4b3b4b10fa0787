/*
 * Wraps OpenSSL and libcrypt, and turns each failure they report into an exception, so no caller
 * goes on with a half-made result. Guid::NewRandom draws on FillSecureRandom, and ToString puts
 * the stored byte order into print order.
 */
#include "platform/crypto.h"

#include <crypt.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "core/error.h"

namespace kivo {

void FillSecureRandom(std::span<std::uint8_t> buffer) {
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
    throw Error("The system has no secure random numbers");
  }
}

Bytes16 Md5(std::string_view data) {
  Bytes16 digest{};
  if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw Error("The system has no MD5");
  }
  return digest;
}

std::string Base64(std::string_view data) {
  // Each started group of three bytes becomes four characters: 0 bytes give 0, 1 gives 4, 4 give
  // 8. EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string text((data.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  return text;
}

std::string Bcrypt(const std::string& text, int cost) {
  // Given no random bytes, libcrypt draws the salt from the operating system.
  std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> salt{};
  if (!crypt_gensalt_rn("$2a$", static_cast<unsigned long>(cost), nullptr, 0, salt.data(), salt.size())) {
    throw Error("Cannot make a bcrypt salt of cost {}", cost);
  }
  // crypt_data takes tens of kilobytes, too much to put on the stack lightly.
  const auto workspace = std::make_unique<crypt_data>();
  const char* hash = crypt_rn(text.c_str(), salt.data(), workspace.get(), sizeof(crypt_data));
  if (!hash) throw Error("bcrypt cannot hash a text of {} bytes", text.size());
  return hash;
}

Guid Guid::NewRandom() {
  Guid guid;
  FillSecureRandom(guid.bytes);
  // The third group is little-endian, so byte 7 is printed first in it: 0xAB becomes 0x4B, and the
  // group starts with 4.
  guid.bytes[7] = (guid.bytes[7] & 0x0F) | 0x40;  // Version 4: random.
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // The standard variant.
  return guid;
}

std::string Guid::ToString() const {
  constexpr std::array kPrintOrder = {3U, 2U, 1U, 0U, 5U, 4U, 7U, 6U, 8U, 9U, 10U, 11U, 12U, 13U, 14U, 15U};
  std::string text;
  for (const unsigned index : kPrintOrder) text += fmt::format("{:02x}", bytes[index]);
  // Ascending, since each position counts the dashes already put in before it.
  for (const unsigned position : {8U, 13U, 18U, 23U}) text.insert(position, 1, '-');
  return text;
}

}  // namespace kivo
