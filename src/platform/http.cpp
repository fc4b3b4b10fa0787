/*
 * Carries out one request with libcurl on the transfer's own thread. HttpTransfer starts the
 * worker, Exchange prepares the handle and sorts the outcome into a Result, and Perform drives the
 * transfer so that a stop request can break into it. The frame loop shares only response_ and
 * done_ with the worker, and may read the first once the second is true.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "core/error.h"

namespace kivo {
namespace {

constexpr std::size_t kLongestAnswer = std::size_t{64} << 20;
constexpr int kPollMilliseconds = 1000;

// The release function is part of the type, so these pointers store no deleter.
template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};
using Easy = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

std::size_t AppendToBody(char* data, std::size_t /*one*/, std::size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than was offered makes curl give up with CURLE_WRITE_ERROR, which Exchange
  // reports as DataProcessingError.
  if (body.size() + size > kLongestAnswer) return 0;
  body.append(data, size);
  return size;
}

HeaderList ListHeaders(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    const std::string line = value.empty() ? name + ";" : name + ": " + value;  // curl drops "Name:" as a removal.
    // curl copies the line, so it may go at the end of each round.
    list = curl_slist_append(list, line.c_str());
  }
  return HeaderList(list);
}

// curl keeps only pointers to the header list, the request body and the answer, so all three must
// outlive the transfer.
void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, std::string& answer) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // curl must not use signals for its timeouts here, as this runs on a worker thread.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that has been given up.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
  if (request.method == HttpRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
}

// Like curl_easy_perform, but returns as soon as a stop is requested.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const Multi multi(curl_multi_init());
  if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
  // Cuts the poll below short. Declared after multi, so it is unregistered before the handle it
  // wakes is cleaned up.
  const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &unread);
  // No message means that the loop ended before the transfer did, as after a stop. The result is
  // copied now because the message does not survive the handle's removal.
  const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return code;
}

HttpResponse Exchange(const HttpRequest& request, const std::stop_token& stop) {
  using enum HttpResponse::Result;
  HttpResponse response;
  // Declared before the easy handle, so that the list is freed after it.
  const HeaderList headers = ListHeaders(request);
  const Easy easy(curl_easy_init());
  Configure(easy.get(), request, headers.get(), response.body);
  const CURLcode code = Perform(easy.get(), stop);

  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // The transfer's own failure goes first: an answer cut off after a 200 status is a
  // ConnectionError, though its status stays 200.
  if (code != CURLE_OK) {
    const bool undecodable = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
    response.result = undecodable ? DataProcessingError : ConnectionError;
    response.error = code == CURLE_OPERATION_TIMEDOUT ? HttpResponse::kTimeoutError : curl_easy_strerror(code);
  } else if (status / 100 != 2) {
    // 204 / 100 is 2 and passes; 302 gives 3 and ends here, with the body kept for the caller.
    response.result = ProtocolError;
    response.error = fmt::format("HTTP {}", status);
  }
  return response;
}

}  // namespace

void HttpRequest::SetHeader(std::string name, std::string value) {
  if ((name + value).find_first_of("\r\n") != std::string::npos) throw Error("An HTTP header holds a line break");
  std::erase_if(headers, [&name](const auto& header) { return header.first == name; });
  headers.emplace_back(std::move(name), std::move(value));
}

HttpTransfer::HttpTransfer(HttpRequest request)
    : worker_([this, request = std::move(request)](const std::stop_token& stop) {
        response_ = Exchange(request, stop);
        // Set last: whoever sees true also sees the finished response.
        done_ = true;
      }) {}

const HttpResponse& HttpTransfer::Response() const {
  if (!done_) throw Error("The HTTP request is still under way");
  return response_;
}

}  // namespace kivo
