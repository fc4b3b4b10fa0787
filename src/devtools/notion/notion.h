// A client of the Notion REST API, for reading tables that are kept there.
//
// Each operation returns a routine for the caller to start; it may outlive the client. When the request fails or the
// answer is not the expected record, a typed operation logs an error and gives its callback no record; the text
// operations hand over whatever body came. A database id that is empty, "." or ".." throws.
#pragma once

#include <functional>

#include "devtools/notion/notion_records.h"
#include "engine/object/routine.h"
#include "platform/http.h"

namespace kivo {

class Notion {
 public:
  using RequestType = HttpRequest::Method;
  using TextCallback = std::function<void(const std::string&)>;
  template <class Record>
  using Callback = std::function<void(std::optional<Record>)>;

  explicit Notion(std::string apiKey, const std::string& endpoint = "https://api.notion.com/");

  template <class T>
  Routine GetDatabase(std::string_view databaseId, Callback<NotionRecords::Database<T>> callback) const {
    return Fetch(WebRequestWithAuth(DatabaseUrl(databaseId), RequestType::Get), std::move(callback));
  }

  template <class T>
  Routine QueryDatabase(std::string_view databaseId, Callback<NotionRecords::DatabaseQueryResponse<T>> callback) const {
    return Fetch(WebRequestWithAuth(QueryUrl(databaseId), RequestType::Post), std::move(callback));
  }

  Routine GetUsers(Callback<NotionRecords::DatabaseUsers> callback) const;

  Routine GetDatabaseJSON(std::string_view databaseId, TextCallback callback) const;
  Routine QueryDatabaseJSON(std::string_view databaseId, TextCallback callback) const;
  Routine GetJSON(std::string url, TextCallback callback) const;
  Routine PostJSON(std::string url, TextCallback callback, std::string form = {}) const;

  HttpRequest WebRequestWithAuth(std::string url, RequestType requestType, std::string form = {}) const;

  bool debug = true;  // logs requests and answers, never the key

 private:
  using ResponseCallback = std::function<void(const Notion&, const HttpResponse&)>;

  template <class Record>
  Routine Fetch(HttpRequest request, Callback<Record> callback) const {
    return Send(*this, std::move(request), [callback](const Notion& client, const HttpResponse& response) {
      std::optional<Record> record;
      client.ReadAnswer(response, [&](const Json& json) { record = FromJson<Record>(json); });
      callback(std::move(record));
    });
  }

  Routine FetchText(HttpRequest request, TextCallback callback) const;
  static Routine Send(Notion client, HttpRequest request, ResponseCallback callback);
  void ReadAnswer(const HttpResponse& response, const std::function<void(const Json&)>& read) const;
  std::string DatabaseUrl(std::string_view databaseId) const;
  std::string QueryUrl(std::string_view databaseId) const { return DatabaseUrl(databaseId) + "/query"; }
  std::string WithoutKey(std::string_view text) const;

  std::string apiKey_;
  std::string rootUrl_;
};

}  // namespace kivo
