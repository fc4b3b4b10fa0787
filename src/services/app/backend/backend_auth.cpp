/*
 * Signs a request with a bcrypt hash over the client's key, the time and a random nonce. The same
 * time and nonce go out beside the hash, as it could not be checked against any others.
 */
#include "services/app/backend/backend_auth.h"

#include "platform/crypto.h"
#include "services/app/timestamp.h"

namespace kivo {

AuthHeaders KivoBackendAuthService::GetAuthHeaders(const std::string& clientKey) {
  const std::string timestamp = std::to_string(UnixMillisecondsNow());
  const std::string nonce = StringUtils::GetRandomStringWithLength(NONCE_LENGTH);
  return {CreateToken(CreateHashData(timestamp, nonce, clientKey)), timestamp, nonce};
}

std::string KivoBackendAuthService::CreateHashData(const std::string& timestamp, const std::string& nonce,
                                                   const std::string& clientKey) {
  // The key "k", the time 1700 and the nonce "aB" give "k_1700_aB".
  return clientKey + "_" + timestamp + "_" + nonce;
}

std::string KivoBackendAuthService::CreateToken(const std::string& hashData) { return Bcrypt(hashData, BCRYPT_COST); }

std::string StringUtils::GetRandomStringWithLength(int n) {
  // Bytes past the last whole alphabet would favour the first letters.
  constexpr size_t kFairBytes = 256 / LETTERS.size() * LETTERS.size();
  std::string text;
  while (std::ssize(text) < n) {
    uint8_t byte = 0;
    FillSecureRandom({&byte, 1});
    // With 52 letters the limit is 208: byte 207 gives index 51, the "Z", while 208 to 255 are
    // dropped and drawn again.
    if (byte < kFairBytes) text += LETTERS[byte % LETTERS.size()];
  }
  return text;
}

}  // namespace kivo
