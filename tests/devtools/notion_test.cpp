/*
 * Runs the Notion client against a local HTTP server that works in its own thread. Await sets the
 * server's answer, then plays frames until the request's routine has ended; after that a test
 * checks what the server saw, what the callback received and what was logged. The mutex guards the
 * answer and the recorded request, which both threads use.
 */
#include "devtools/notion/notion.h"

#include <httplib.h>

#include "engine/object/object.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace NotionRecords;

// Describe ties the names in the JSON to the fields. The rows below leave some of them out and add
// an "Other" that is not described, and they must still be read.
struct CropRow {
  TitleProperty name;
  NumberProperty price;
  MultiSelectProperty tags;
  static void Describe(Class<CropRow>& c) {
    c.Field("Name", &CropRow::name);
    c.Field("Price", &CropRow::price);
    c.Field("Tags", &CropRow::tags);
  }
};

struct CropSchema {
  SelectPropertyDefinition season;
  TextPropertyDefinition notes;
  static void Describe(Class<CropSchema>& c) {
    c.Field("Season", &CropSchema::season);
    c.Field("Notes", &CropSchema::notes);
  }
};

class NotionTest : public EngineTest {
 protected:
  NotionTest() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      seen = request;
      response.status = status;
      response.body = body;
    };
    server.Get(".*", answer).Post(".*", answer);
    // Binding here, before the thread starts, makes the port known in time for the client's
    // address.
    notion = Notion("s3cret", fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1")));
    // listen_after_bind blocks, hence the thread; the loop after it waits until the server runs,
    // so that no test sends a request or stops the server too early.
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~NotionTest() override { StopServer(); }

  // May be called twice: one test stops the server itself and the destructor calls this again. The
  // join is needed because destroying a joinable std::thread ends the program.
  void StopServer() {
    server.stop();
    if (serving.joinable()) serving.join();
  }

  void Await(Routine routine, int answerStatus, std::string answerBody) {
    {
      // The lock is released before the routine runs, since the server's handler needs the same
      // mutex to answer.
      const std::lock_guard lock(mutex);
      status = answerStatus;
      body = std::move(answerBody);
    }
    const RoutineHandle running = Object::Create("Host").Add<Component>().StartRoutine(std::move(routine));
    // Frames drive the routine, and the short sleep gives the server's thread real time to reply.
    for (; running.IsRunning(); Frames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  httplib::Server server;
  std::thread serving;
  std::mutex mutex;
  httplib::Request seen;
  int status = 0;
  std::string body;
  Notion notion{""};
  std::vector<std::string> logged;
  Connection logging =
      Singleton<LogStream>().received.Connect([this](const LogMessage& m) { logged.push_back(m.text); });
};

TEST_F(NotionTest, QueriesRowsIntoTheCallersRecord) {
  std::vector<Page<CropRow>> rows;
  Await(notion.QueryDatabase<CropRow>("crops", [&](auto answer) { rows = answer.value().results; }), 200,
        R"({"results": [
    {"id": "r1", "properties": {"Name": {"title": [{"text": {"content": "Corn", "link": null}}]},
                                "Price": {"number": 2.5}, "Tags": {"multi_select": [{"name": "tall"}]}, "Other": 1}},
    {"properties": {"Name": {"title": [{"text": {"content": "", "link": {"url": "there"}}}]}, "Price": {"number": null}}},
    {"properties": {"Name": {"title": []}}}]})");

  // The body is joined to the target, so this also checks that the query is sent with an empty
  // body.
  EXPECT_EQ(seen.method + " " + seen.target + seen.body, "POST /v1/databases/crops/query");
  EXPECT_EQ(seen.get_header_value("Authorization"), "Bearer s3cret");
  EXPECT_EQ(seen.get_header_value("Content-Type"), "application/json");
  EXPECT_EQ(seen.get_header_value("Notion-Version"), "2021-05-13");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, "r1");
  EXPECT_EQ(rows[0].properties.name.Value(), "Corn");
  EXPECT_EQ(rows[0].properties.price.ToString(), "2.5");
  EXPECT_EQ(rows[0].properties.tags.Value().at(0).name, "tall");
  // A title with empty text falls back to the address of its link, and one without any parts has
  // no value.
  EXPECT_EQ(rows[1].properties.name.Value(), "there");
  EXPECT_EQ(rows[2].properties.name.Value(), std::nullopt);
}

TEST_F(NotionTest, ADatabaseIdStaysOnePathSegment) {
  Database<CropSchema> schema;
  const std::string answer =
      R"({"properties": {"Season": {"select": {"options": [{"name": "Spring"}]}}, "Notes": {"text": {}}}})";
  Await(notion.GetDatabase<CropSchema>("../users?é#", [&](auto record) { schema = record.value(); }), 200, answer);
  // The slash, the question mark and the hash are escaped, and é becomes its two UTF-8 bytes, so
  // the id cannot add a path step or start a query.
  EXPECT_EQ(seen.method + " " + seen.target, "GET /v1/databases/..%2Fusers%3F%C3%A9%23");
  EXPECT_EQ(schema.properties.season.select.options.at(0).name, "Spring");
  EXPECT_THAT(logged, ElementsAre(HasSubstr("GET Requesting: http"), answer));
  // Dots are not escaped, so an id of "." or ".." would still act as a path step, and an empty one
  // would leave no segment. The call itself throws, before any routine is started.
  for (const char* id : {"", ".", ".."}) EXPECT_THROW((void)notion.QueryDatabaseJSON(id, {}), Error);
}

TEST_F(NotionTest, AFailureGivesNoRecordAndTheKeyIsNeverLogged) {
  std::vector<bool> gotRecord;
  // Builds a new routine for each request, because Await moves its routine away.
  const auto getUsers = [&] { return notion.GetUsers([&](auto users) { gotRecord.push_back(users.has_value()); }); };
  // The server repeats the key in its answer, so logging that answer unchanged would reveal it.
  const std::string refusal = R"({"message": "s3cret is invalid"})";
  Await(getUsers(), 200, R"({"results": [{"name": "Ann", "avatar_url": null}]})");
  EXPECT_EQ(seen.target, "/v1/users/");
  Await(getUsers(), 401, refusal);
  Await(getUsers(), 200, "s3cret is no JSON");

  std::string raw;
  // The JSON variant hands over the server's text even with status 401, where GetUsers gives no
  // record.
  Await(notion.GetDatabaseJSON("crops", [&](const std::string& text) { raw = text; }), 401, refusal);
  EXPECT_EQ(raw, refusal);

  StopServer();
  Await(getUsers(), 0, "");
  // Four entries for four requests: the callback is called after a failure too, even when no
  // server answers.
  EXPECT_THAT(gotRecord, ElementsAre(true, false, false, false));
  EXPECT_EQ(TakeErrors().size(), 3u);
  EXPECT_THAT(logged, Each(Not(HasSubstr("s3cret"))));
}

}  // namespace
}  // namespace kivo
