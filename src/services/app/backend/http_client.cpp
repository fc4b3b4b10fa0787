/*
 * Turns records into POST requests and finished transfers into answers. Headers are set first,
 * then WithBody serializes the data. When the transfer is done, ReadInto checks the transport,
 * parses the body and checks the return code, in that order.
 */
#include "services/app/backend/http_client.h"

#include "core/log.h"
#include "services/app/backend/backend_exception.h"

namespace kivo {
namespace {

auto LoggingFailure(const auto& step) {
  try {
    return step();
  } catch (const std::exception& error) {
    Log::Error("Post failed: {}", error.what());
    // Rethrows the original object, so a BackendException keeps its type and code for the caller's
    // handlers.
    throw;
  }
}

ErrorCodes::Entry ErrorCodeOf(const HttpResponse& failed) {
  // A connection error gives code 2004 if it was a time-out and 2002 if not; other failures give
  // 2003.
  if (failed.result != HttpResponse::Result::ConnectionError) return ErrorCodes::Request;
  return failed.error == HttpResponse::kTimeoutError ? ErrorCodes::RequestConnectionTimeout
                                                     : ErrorCodes::RequestConnection;
}

}  // namespace

void BaseResponse::Describe(Class<BaseResponse>& c) {
  // The code may come as a number or as a text.
  c.Field(
      "ret_code", [](const BaseResponse& response) { return ToJson(response.retCode); },
      [](BaseResponse& response, const Json& code) {
        // The number 0 becomes the text "0", so both forms pass the success check in ReadInto.
        response.retCode = code.IsNumber() ? code.Dump() : FromJson<std::optional<std::string>>(code);
      });
  c.Field("msg", &BaseResponse::msg);
}

void PendingPost::ReadInto(Reflected answer, const BaseResponse& base) const {
  LoggingFailure([&] {
    const HttpResponse& response = transfer_.Response();
    if (response.result != HttpResponse::Result::Success) {
      Log::Error("Error While Sending Post: {}", response.error);
      throw BackendException(ErrorCodeOf(response), response.error);
    }
    serializationOption_->DeserializeObject(response.body, answer);
    // The code is known only after the line above, which fills this same record. An absent code is
    // unequal to "0" and so counts as a failure.
    if (base.retCode != "0") throw BackendException(base.retCode, base.msg);
  });
}

HttpRequest HttpClient::AddHeaders(HttpRequest request, const Headers& headers) {
  for (const auto& [name, value] : headers) request.SetHeader(name, value);
  return request;
}

HttpRequest HttpClient::AddHeaders(HttpRequest request, const AuthHeaders& headers) {
  return AddHeaders(std::move(request),
                    Headers{{"token", headers.token}, {"timestamp", headers.timestamp}, {"nonce", headers.nonce}});
}

HttpRequest HttpClient::WithBody(HttpRequest request, Reflected data) const {
  request.method = HttpRequest::Method::Post;
  request.body = LoggingFailure([&] { return serializationOption_->SerializeObject(data); });
  request.SetHeader("Content-Type", serializationOption_->ContentType());
  return request;
}

}  // namespace kivo
