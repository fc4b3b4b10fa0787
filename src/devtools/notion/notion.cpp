#include "devtools/notion/notion.h"

#include "core/log.h"
#include "core/string_utils.h"

namespace kivo {
namespace {

constexpr char kVersion[] = "v1";

std::string AsPathSegment(std::string_view text) {
  if (text.empty() || text == "." || text == "..") throw Error("'{}' is not a database id", text);
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string segment;
  for (const char c : text) {
    const bool plain = kUnreserved.find(c) != std::string_view::npos;
    segment += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return segment;
}

// The API says "no value" with null or {}, whatever the type. Without those members, the fields keep their defaults.
void DropEmptyMembers(Json& json) {
  if (json.IsArray()) {
    for (Json& item : json.Items()) DropEmptyMembers(item);
  } else if (json.IsObject()) {
    std::erase_if(json.Members(), [](const Json::Member& m) { return m.value.IsNull() || m.value == Json::Object(); });
    for (Json::Member& member : json.Members()) DropEmptyMembers(member.value);
  }
}

}  // namespace

Notion::Notion(std::string apiKey, const std::string& endpoint)
    : apiKey_(std::move(apiKey)), rootUrl_(endpoint + kVersion) {}

Routine Notion::GetUsers(Callback<NotionRecords::DatabaseUsers> callback) const {
  return Fetch(WebRequestWithAuth(rootUrl_ + "/users/", RequestType::Get), std::move(callback));
}

Routine Notion::GetDatabaseJSON(std::string_view databaseId, TextCallback callback) const {
  return GetJSON(DatabaseUrl(databaseId), std::move(callback));
}

Routine Notion::QueryDatabaseJSON(std::string_view databaseId, TextCallback callback) const {
  return PostJSON(QueryUrl(databaseId), std::move(callback));
}

Routine Notion::GetJSON(std::string url, TextCallback callback) const {
  return FetchText(WebRequestWithAuth(std::move(url), RequestType::Get), std::move(callback));
}

Routine Notion::PostJSON(std::string url, TextCallback callback, std::string form) const {
  return FetchText(WebRequestWithAuth(std::move(url), RequestType::Post, std::move(form)), std::move(callback));
}

HttpRequest Notion::WebRequestWithAuth(std::string url, RequestType requestType, std::string form) const {
  HttpRequest request{.method = requestType, .url = std::move(url)};
  if (requestType == RequestType::Post) request.body = std::move(form);
  request.SetHeader("Authorization", "Bearer " + apiKey_);
  request.SetHeader("Content-Type", "application/json");
  request.SetHeader("Notion-Version", "2021-05-13");
  return request;
}

Routine Notion::FetchText(HttpRequest request, TextCallback callback) const {
  return Send(*this, std::move(request),
              [callback](const Notion&, const HttpResponse& response) { callback(response.body); });
}

Routine Notion::Send(Notion client, HttpRequest request, ResponseCallback callback) {
  if (client.debug) {
    Log::Info("{} Requesting: {}", request.method == RequestType::Get ? "GET" : "POST", client.WithoutKey(request.url));
  }
  const HttpTransfer transfer(std::move(request));
  while (!transfer.IsDone()) co_await NextFrame();
  callback(client, transfer.Response());
}

void Notion::ReadAnswer(const HttpResponse& response, const std::function<void(const Json&)>& read) const {
  if (debug) Log::Info("{}", WithoutKey(response.body));
  try {
    if (response.result != HttpResponse::Result::Success) throw Error(response.error);
    Json json = Json::Parse(response.body);
    if (!json.IsObject()) json.Expected("an object");
    DropEmptyMembers(json);
    read(json);
  } catch (const std::exception& error) {
    Log::Error("Notion request failed: {}", WithoutKey(error.what()));
  }
}

std::string Notion::DatabaseUrl(std::string_view databaseId) const {
  return rootUrl_ + "/databases/" + AsPathSegment(databaseId);
}

// A server may quote the key in its answer.
std::string Notion::WithoutKey(std::string_view text) const { return ReplaceAll(text, apiKey_, "<key>"); }

}  // namespace kivo
