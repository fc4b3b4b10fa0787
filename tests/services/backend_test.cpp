/*
 * Runs CrmService and HttpTransfer against a real HTTP server on a thread of its own, so signing,
 * parsing, time-outs and refused connections go through actual sockets. A test sets the next
 * answer with AnswerWith, lets Sync run frames until the routine ends, then looks at the outcome
 * text, the request the server kept and the analytics events. Answer and last request are shared
 * between the test and the server's threads and are guarded by one mutex.
 */
#include <crypt.h>
#include <httplib.h>

#include <future>

#include "services/app/analytics/analytics.h"
#include "services/app/backend/backend_exception.h"
#include "services/app/backend/backend_settings.h"
#include "services/app/backend/crm_service.h"
#include "services/app/user_service.h"
#include "services/app_services_fixture.h"

namespace kivo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The A/B-test endpoint on loopback. It knows the key and refuses a token that was not made from it.
class Backend {
 public:
  static constexpr const char* kKey = "secret";
  // Not a real status: Serve takes it as a sign to hold the answer back until the backend closes.
  static constexpr int kNeverAnswers = 0;

  Backend() : port_(server_.bind_to_any_port("127.0.0.1")) {
    server_.Post("/abtests/user", [this](const auto& request, auto& response) { Serve(request, response); });
    // The port is bound already, so its number is known before the thread starts. The wait that
    // follows keeps a test from going on before the server runs.
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  ~Backend() {
    // A held handler has to be released first, or the server could not finish and the join of
    // thread_ would never return.
    closing_.set_value();
    server_.stop();
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

  void AnswerWith(std::string body, int status = 200) {
    const std::scoped_lock lock(mutex_);
    body_ = std::move(body);
    status_ = status;
  }

  httplib::Request LastRequest() {
    const std::scoped_lock lock(mutex_);
    return lastRequest_;
  }

 private:
  static bool IsSigned(const httplib::Request& request) {
    const std::string token = request.get_header_value("token");
    const std::string text =
        fmt::format("{}_{}_{}", kKey, request.get_header_value("timestamp"), request.get_header_value("nonce"));
    // A bcrypt hash carries its cost and salt in front, so hashing the text with the token as the
    // setting must give the token again. The work area is large, hence the heap.
    const auto workspace = std::make_unique<crypt_data>();
    return token.starts_with("$2a$10$") && token == crypt_r(text.c_str(), token.c_str(), workspace.get());
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Kept before the signature is checked, so a refused request can be inspected too.
    lastRequest_ = request;
    response.status = IsSigned(request) ? status_ : 401;
    response.set_content(body_, "application/json");
    // Waiting with the lock held would block LastRequest and AnswerWith.
    lock.unlock();
    if (response.status == kNeverAnswers) closed_.wait();
  }

  httplib::Server server_;
  int port_;
  std::mutex mutex_;
  std::string body_;
  int status_ = 200;
  httplib::Request lastRequest_;
  std::promise<void> closing_;
  std::shared_future<void> closed_ = closing_.get_future();
  // The last member, so it is joined first, while the server and the data its handlers use still
  // exist.
  std::jthread thread_;
};

class CrmTestSync : public AppServicesTest {
 protected:
  CrmTestSync() {
    Start();
    Settings().abTestAddress = backend_.Address();
    Settings().abTestKey = Backend::kKey;
    // This service is separate from the one in AppServices but shares its persistence and
    // analytics. Reachability is asked through the lambda, so a test can change it later.
    crm_.emplace(AppServices::CorePersistenceService(), AppServices::UserService(), AppServices::Analytics(),
                 AppServices::EngineHost(), [this] { return reachability_; });
    crm_->OnInit();
  }

  static BackendSettings& Settings() { return *BackendSettings::Instance(); }

  // "success", or the failure's text.
  std::string Sync(Json userData = {}) {
    // Both callbacks append, so a second call, or one of each, would spoil the text. The loop
    // lasts until the routine ends, which keeps the captured outcome alive for them.
    std::string outcome;
    const RoutineHandle sync =
        crm_->SyncUsersCrmTests([&](const auto&) { outcome += "success"; },
                                [&](const std::exception& failure) { outcome += failure.what(); }, userData);
    for (framesWaited_ = 0; sync.IsRunning(); ++framesWaited_) {
      Frames();
      std::this_thread::sleep_for(1ms);
    }
    return outcome;
  }

  void AnswerWithTests(std::string_view tests) {
    backend_.AnswerWith(fmt::format(R"({{"ret_code": "0", "abtest_list": [{}]}})", tests));
  }

  Backend backend_;
  NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
  std::optional<CrmService> crm_;
  int framesWaited_ = 0;
};

TEST_F(CrmTestSync, SendsASignedRequestWithoutTheKey) {
  AnswerWithTests("");
  ASSERT_EQ(Sync(Json::Object({{"app_version", "mine"}})), "success");
  const httplib::Request request = backend_.LastRequest();
  EXPECT_EQ(
      request.body,
      fmt::format(
          R"({{"app_id":"com.kivo.farm","user_id":"{}","user_data":{{"app_version":"mine","is_new_install":true}}}})",
          AppServices::UserService().GetUserId()));
  EXPECT_EQ(request.get_header_value("Content-Type"), "application/json");
  EXPECT_THAT(request.get_header_value("nonce"), testing::MatchesRegex("[a-zA-Z]{32}"));
  EXPECT_THAT(request.get_header_value("timestamp"), testing::MatchesRegex("1772355600[0-9]{3}"));

  // The server still hashes with its own key, so the token no longer matches. Even so the new
  // request must bring a fresh nonce.
  Settings().abTestKey = "wrong";
  EXPECT_THAT(Sync(), testing::HasSubstr("HTTP 401"));
  EXPECT_NE(backend_.LastRequest().get_header_value("nonce"), request.get_header_value("nonce"));
  TakeErrors();
}

TEST_F(CrmTestSync, JoinsTestsOnceTagsEventsAndRemembersThem) {
  // The second round offers B for a test already joined with A, which brings no new event and no
  // change. The other test is not registered now and is not entered at all.
  for (const char* variant : {"A", "B"}) {
    AnswerWithTests(fmt::format(
        R"({{"key": "say \"hi\"", "is_registered_now": true, "member_status": 2, "variant": {{"key": "{}"}}, "name": null}},
                                   {{"key": "earlier", "is_registered_now": false, "member_status": 2}})",
        variant));
    ASSERT_EQ(Sync(), "success");
  }
  AnswerWithTests(R"({"key": "held", "is_registered_now": true, "member_status": 1})");
  ASSERT_EQ(Sync(), "success");

  const std::vector<Json> entered = Events("crm_test_enter");
  ASSERT_EQ(entered.size(), 2u);
  EXPECT_EQ(entered[0].At("variant_key"), Json("A"));
  EXPECT_EQ(entered[1].At("status"), Json("hold_out"));
  EXPECT_FALSE(entered[1].Find("variant_key"));

  // The forced B counts at once but is not stored: after the restart the payload says A. The
  // held-out test is not remembered either.
  crm_->ForceCrmTest("say \"hi\"", "B");
  EXPECT_TRUE(crm_->IsInThisVariant("say \"hi\"", "B"));
  Restart();
  EXPECT_THAT(AppServices::CrmService().GetTests().Keys(), ElementsAre("say \"hi\""));
  AppServices::Analytics().TrackCustomEvent("sale");
  EXPECT_EQ(Events("sale").at(0).At("crm_payload"), Json(R"({"test_1":"say \"hi\"","variant_1":"A"})"));
}

TEST_F(CrmTestSync, ABadAnswerFailsWithItsCodeAndChangesNothing) {
  const struct {
    int status;
    const char* body;
    const char* failure;
  } cases[] = {
      {200, R"({"ret_code": 7, "msg": "bad"})", "Code: 7, Msg: bad"},
      {200, R"({"msg": "no code"})", "Code: , Msg: no code"},
      {200, "<html>", "Code: 2001, Msg: Json Deserialization Error, Detail: "},
      {500, R"({"ret_code": "0"})", "Code: 2003, Msg: Couldn't send request., Detail: HTTP 500"},
      {200, R"({"ret_code": "0"})", "The answer has no list of tests"},
      {200, R"({"ret_code": "0", "abtest_list": [
          {"key": "whole", "is_registered_now": true, "member_status": 2, "variant": {"key": "A"}},
          {"key": "broken", "is_registered_now": true, "member_status": 2}]})",
       "The joined test 'broken'"},
  };
  // The last case puts a good test before a broken one; HasCrmTest staying false shows that an
  // answer is taken whole or not at all. Every case sends one failure event, so their number must
  // equal the number of cases.
  for (const auto& [status, body, failure] : cases) {
    backend_.AnswerWith(body, status);
    EXPECT_THAT(Sync(), testing::StartsWith(failure));
  }
  EXPECT_FALSE(crm_->HasCrmTest());
  EXPECT_THAT(Events("crm_test_enter"), testing::IsEmpty());
  ASSERT_EQ(Events("crm_test_fail").size(), std::size(cases));
  EXPECT_EQ(Events("crm_test_fail").front().At("status"), Json("Msg: bad, Detail: "));
  TakeErrors();
}

TEST_F(CrmTestSync, FramesGoOnWhileTheNetworkFails) {
  backend_.AnswerWith("", Backend::kNeverAnswers);
  Settings().timeoutSeconds = 1;
  EXPECT_EQ(Sync(), "Code: 2004, Msg: Couldn't send request. Timeout., Detail: Request timeout");
  // Each pass sleeps about a millisecond, so a second of waiting gives many frames; a request that
  // blocked this thread would give very few.
  EXPECT_GT(framesWaited_, 10);

  Settings().abTestAddress = Backend().Address();  // a port that has just been closed
  EXPECT_THAT(Sync(), testing::StartsWith("Code: 2002"));

  reachability_ = NetworkReachability::NotReachable;
  EXPECT_EQ(Sync(), "Network is not reachable");
  EXPECT_EQ(Events("crm_test_fail").back().At("status"), Json("network_is_not_reachable"));
  TakeErrors();
}

TEST(HttpTransfer, CanBeAbandonedWithoutWaitingForTheServer) {
  Backend backend;
  backend.AnswerWith("", Backend::kNeverAnswers);
  const AppScope app;
  const HttpRequest request =
      HttpClient::AddHeaders({.method = HttpRequest::Method::Post, .url = backend.Address() + "/abtests/user"},
                             KivoBackendAuthService::GetAuthHeaders(Backend::kKey));
  std::optional<HttpTransfer> transfer(request);
  // The request must have arrived before the transfer is dropped, or nothing would be held at the
  // server. The deadline turns a lost request into a failure instead of an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (backend.LastRequest().path.empty()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the request never reached the server";
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(transfer->IsDone());
  transfer.reset();  // It has no time-out, so waiting here would hang the test.
}

}  // namespace
}  // namespace kivo
