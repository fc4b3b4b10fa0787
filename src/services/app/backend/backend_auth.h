// How a request proves that it comes from the game: a hash over the client's key, which is never sent itself.
#pragma once

#include <string>

namespace kivo {

struct AuthHeaders {
  std::string token;
  std::string timestamp;  // Unix milliseconds
  std::string nonce;
};

namespace KivoBackendAuthService {

inline constexpr int NONCE_LENGTH = 32;
inline constexpr int BCRYPT_COST = 10;

// Good for one request.
AuthHeaders GetAuthHeaders(const std::string& clientKey);

std::string CreateHashData(const std::string& timestamp, const std::string& nonce, const std::string& clientKey);
std::string CreateToken(const std::string& hashData);

}  // namespace KivoBackendAuthService

namespace StringUtils {

inline constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Letters that nobody can predict, whatever the game's seed.
std::string GetRandomStringWithLength(int n);

}  // namespace StringUtils
}  // namespace kivo
