// Posts records to the backend and turns each answer into a typed response or a BackendException. Nothing is retried.
//
//   auto post = client.Post<Answer>(url, Reflect(request), headers);
//   while (!post.IsDone()) co_await NextFrame();
//   const Answer answer = post.Result();
#pragma once

#include <memory>

#include "core/class.h"
#include "platform/http.h"
#include "services/app/backend/backend_auth.h"
#include "services/app/backend/serialization_option.h"

namespace kivo {

namespace Defaults {
inline constexpr int DefaultTimeoutInSec = 20;
}

// What every answer has.
struct BaseResponse {
  static void Describe(Class<BaseResponse>& c);

  std::optional<std::string> retCode;  // "0" is success
  std::string msg;
};

// A post under way. Dropping it abandons the request.
class PendingPost {
 public:
  PendingPost(HttpRequest request, std::shared_ptr<const ISerializationOption> serializationOption)
      : transfer_(std::move(request)), serializationOption_(std::move(serializationOption)) {}

  bool IsDone() const { return transfer_.IsDone(); }

 protected:
  // `answer` and `base` are the same record.
  void ReadInto(Reflected answer, const BaseResponse& base) const;

 private:
  HttpTransfer transfer_;
  std::shared_ptr<const ISerializationOption> serializationOption_;
};

template <std::derived_from<BaseResponse> T>
class PostTask : public PendingPost {
 public:
  using PendingPost::PendingPost;

  // Once done: the answer, or its failure thrown.
  T Result() const {
    T answer;
    ReadInto(Reflect(answer), answer);
    return answer;
  }
};

class HttpClient {
 public:
  using Headers = OrderedMap<std::string, std::string>;

  explicit HttpClient(std::shared_ptr<const ISerializationOption> serializationOption)
      : serializationOption_(std::move(serializationOption)) {}

  // `headers` are AuthHeaders or Headers; the time-out is in seconds.
  template <class T>
  PostTask<T> Post(std::string url, Reflected data, const auto& headers,
                   int timeout = Defaults::DefaultTimeoutInSec) const {
    return Post<T>(AddHeaders({.url = std::move(url), .timeout = std::chrono::seconds(timeout)}, headers), data);
  }

  // Throws at once when the data cannot be written.
  template <class T>
  PostTask<T> Post(HttpRequest request, Reflected data) const {
    return {WithBody(std::move(request), data), serializationOption_};
  }

  static HttpRequest AddHeaders(HttpRequest request, const Headers& headers);
  static HttpRequest AddHeaders(HttpRequest request, const AuthHeaders& headers);

 private:
  HttpRequest WithBody(HttpRequest request, Reflected data) const;

  std::shared_ptr<const ISerializationOption> serializationOption_;
};

}  // namespace kivo
