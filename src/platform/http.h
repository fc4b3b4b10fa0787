// HTTP requests that run beside the frame loop: start one, and ask once a frame whether it is done.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace kivo {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;  // http or https; certificates are verified and redirects are not followed.
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  std::chrono::milliseconds timeout{0};  // For the whole exchange; 0 is no limit.

  // Replaces an earlier header of that name. Throws on a line break, which would smuggle in another header.
  void SetHeader(std::string name, std::string value);
};

struct HttpResponse {
  enum class Result {
    Success,
    ConnectionError,      // No complete answer came.
    ProtocolError,        // The server answered with a status other than 2xx.
    DataProcessingError,  // The answer could not be decoded, or was absurdly long.
  };
  static constexpr std::string_view kTimeoutError = "Request timeout";

  Result result = Result::Success;
  int status = 0;
  std::string body;
  std::string error;  // Empty on success; kTimeoutError when time ran out.
};

// One request under way on a thread of its own. Destroying it abandons the request without waiting for the server.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool IsDone() const { return done_; }

  // Throws until the transfer is done.
  const HttpResponse& Response() const;

 private:
  HttpResponse response_;
  std::atomic<bool> done_ = false;
  std::jthread worker_;  // Last, so that it stops before what it writes to goes.
};

}  // namespace kivo
