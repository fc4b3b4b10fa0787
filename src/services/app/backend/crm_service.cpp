/*
 * Keeps the player's joined A/B tests and extends them from the backend on request. A sync runs as
 * a routine on the engine host: it posts the user data, waits frame by frame, checks the whole
 * answer, and only then adds tests, sends analytics events and saves. OnInit has to load the saved
 * tests before a sync, since they are what keeps a known test from being registered a second time.
 * The queries and the analytics payload read the same map, from which nothing here removes a test.
 */
#include "services/app/backend/crm_service.h"

#include "core/app_info.h"
#include "core/log.h"
#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/dbg.h"
#include "services/app/analytics/analytics.h"
#include "services/app/backend/backend_exception.h"
#include "services/app/backend/backend_settings.h"
#include "services/app/user_service.h"

namespace kivo {
namespace {

constexpr auto kEnterEvent = "crm_test_enter";

struct ListRequest {
  static void Describe(Class<ListRequest>& c) {
    c.Field("app_id", &ListRequest::appId);
    c.Field("user_id", &ListRequest::userId);
    c.Field("user_data", &ListRequest::userData);
  }

  std::string appId;
  std::string userId;
  Json userData;
};

// Finds what would stop an answer halfway, before any of it is applied.
void Validate(const ListUsersCrmTestsRes& answer) {
  // A missing list is an error, but an empty one passes: a player may be in no test at all.
  if (!answer.crmTestList) throw Error("The answer has no list of tests");
  for (const CrmTest& test : *answer.crmTestList) {
    // The same condition that leads to Join in OnSyncSuccess. Other tests may lack a key or a
    // variant without failing the sync.
    const bool joins = test.isRegisteredNow && test.memberStatus == CrmTestMemberStatus::Joined;
    if (joins && (test.key.empty() || !test.variant))
      throw Error("The joined test '{}' lacks its key or its variant", test.key);
  }
}

std::string PayloadText(const ICrmService::Tests& tests) {
  Json payload = Json::Object();
  // The number goes up only after the variant, so both names of a pair share it. Test "a" with
  // variant "x" and test "b" with "y" give test_1 "a", variant_1 "x", test_2 "b", variant_2 "y".
  for (int n = 1; const auto& [key, test] : tests) {
    payload[fmt::format("test_{}", n)] = key;
    payload[fmt::format("variant_{}", n++)] = test.VariantKey();
  }
  return payload.Dump();
}

}  // namespace

void ListUsersCrmTestsRes::Describe(Class<ListUsersCrmTestsRes>& c) {
  c.Base<BaseResponse>();
  c.Field("abtest_list", &ListUsersCrmTestsRes::crmTestList);
  c.Field("cursor", &ListUsersCrmTestsRes::cursor);
}

CrmService::CrmService(ICorePersistenceService& corePersistence, IUserService& userService,
                       IAnalyticsService& analyticsService, IEngineHostService& engineHost,
                       std::function<NetworkReachability()> reachability)
    : corePersistence_(corePersistence),
      userService_(userService),
      analyticsService_(analyticsService),
      engineHost_(engineHost),
      reachability_(std::move(reachability)),
      httpClient_(std::make_shared<JsonSerializationOption>()) {}

void CrmService::OnInit() {
  crmTests_ = corePersistence_.Get<Tests>(CoreKeys::kCrmTests);
  // Without tests there is nothing to tag events with; Join adds the payload when a first one
  // arrives.
  if (HasCrmTest()) AddPayload();
  // Built once at start-up; ListUsersCrmTests merges it into the user data of each request.
  userDataPayload_ =
      Json::Object({{"is_new_install", userService_.IsNewInstall()}, {"app_version", Singleton<AppInfo>().version}});
  AbstractService::OnInit();
}

void CrmService::ForceCrmTest(const std::string& abTestKey, const std::string& crmTestVariantKey) {
  // An unknown test gets a new entry here. A variant that is already there keeps its other members
  // and changes only its key.
  CrmTest& test = crmTests_[abTestKey];
  test.key = abTestKey;
  (test.variant ? *test.variant : test.variant.emplace()).key = crmTestVariantKey;
}

bool CrmService::IsInThisVariant(const std::string& abTestKey, const std::string& variantKey) const {
  const CrmTest* test = crmTests_.Find(abTestKey);
  // An unknown test is in no variant, not even for an empty variant key.
  return test && test->VariantKey() == variantKey;
}

RoutineHandle CrmService::SyncUsersCrmTests(SyncSuccessCallback onSuccess, SyncFailureCallBack onFailure, Json userData,
                                            std::optional<std::string> userId) {
  // Offline no routine is started, so the caller gets an empty handle.
  if (reachability_() == NetworkReachability::NotReachable) {
    const Error offline("Network is not reachable");
    Dbg::LogError(offline.what());
    // Here the caller hears of it before the event goes out, unlike a failed request.
    if (onFailure) onFailure(offline);
    TrackFailure("network_is_not_reachable");
    return {};
  }
  return engineHost_.AttachRoutine(
      Sync(std::move(onSuccess), std::move(onFailure), std::move(userData), userId.value_or(userService_.GetUserId())));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's objects could dangle after a co_await.
Routine CrmService::Sync(SyncSuccessCallback onSuccess, SyncFailureCallBack onFailure, Json userData,
                         std::string userId) {
  ListUsersCrmTestsRes answer;
  try {
    // This throws at once when the settings are missing or the data cannot be written, so it
    // belongs inside the try like the wait itself.
    const auto listing = ListUsersCrmTests(std::move(userData), std::move(userId));
    while (!listing.IsDone()) co_await NextFrame();
    // Throws unless the transfer succeeded and the return code is "0", so the lines below see only
    // good answers.
    answer = listing.Result();
    Log::Info("Success: {}", answer.msg);
    OnSyncSuccess(answer);
  } catch (const BackendException& failure) {
    // This handler has to precede the one for std::exception, which would catch a BackendException
    // too. An answer without a code simply compares unequal.
    if (failure.Code() == ErrorCodes::RequestConnectionTimeout.code) Dbg::Log("CrmTest Check Timeout", "FF0000");
    co_return Fail("Msg: " + failure.Msg() + ", Detail: " + failure.Detail().value_or(""), failure, onFailure);
  } catch (const std::exception& failure) {
    co_return Fail(failure.what(), failure, onFailure);
  }
  // Outside the try, so an exception from the caller's own callback is not reported as a failed
  // sync.
  if (onSuccess) onSuccess(answer);
}

PostTask<ListUsersCrmTestsRes> CrmService::ListUsersCrmTests(Json userData, std::string userId) const {
  const auto settings = BackendSettings::Instance();
  if (!settings || settings->abTestAddress.empty()) throw Error("{} names no abTestAddress", BackendSettings::path);
  for (const auto& [key, value] : userDataPayload_.Members()) {
    // Only gaps are filled: user data with its own app_version keeps it and gains just
    // is_new_install.
    if (!userData.Find(key)) userData[key] = value;
  }
  const ListRequest request{Singleton<AppInfo>().identifier, std::move(userId), std::move(userData)};
  // Post writes the request into the body before it returns, so the local record need not outlive
  // this call.
  return httpClient_.Post<ListUsersCrmTestsRes>(settings->abTestAddress + "/abtests/user", Reflect(request),
                                                KivoBackendAuthService::GetAuthHeaders(settings->abTestKey),
                                                settings->timeoutSeconds);
}

void CrmService::OnSyncSuccess(const ListUsersCrmTestsRes& answer) {
  Dbg::Log("Ab Test Success");
  Validate(answer);
  for (const CrmTest& test : *answer.crmTestList) {
    if (!test.isRegisteredNow) continue;
    if (test.memberStatus == CrmTestMemberStatus::Joined) Join(test);
    // A hold-out is reported but not remembered, so a later answer that marks it as registered now
    // reports it again.
    if (test.memberStatus == CrmTestMemberStatus::NotJoined) {
      Dbg::Log("Hold out CrmTests Key:" + test.key, "FF1493");
      analyticsService_.TrackCustomEvent(kEnterEvent, {{"status", "hold_out"}, {"test_key", test.key}});
    }
  }
  // Saved once, after the loop, with all the tests that this answer added.
  corePersistence_.Set(CoreKeys::kCrmTests, crmTests_);
}

void CrmService::Join(const CrmTest& test) {
  const std::string variantKey = test.VariantKey();
  // A known test keeps the variant it was stored with, even if the answer now names another.
  if (HasCrmTest(test.key))
    return Dbg::Log("CrmTest is already registered Key:" + test.key + " Variant Key: " + variantKey);

  Dbg::Log("Registered CrmTest Key:" + test.key + "  Variant Key: " + variantKey);
  crmTests_.Set(test.key, test);
  EventData entered = {{"status", "in_test"}, {"test_key", test.key}};
  // Validate makes sure that there is a variant, but not that its key has any text.
  if (!variantKey.empty()) entered.Set("variant_key", variantKey);
  analyticsService_.TrackCustomEvent(kEnterEvent, std::move(entered));
  AddPayload();
}

void CrmService::Fail(const std::string& status, const std::exception& failure, const SyncFailureCallBack& onFailure) {
  TrackFailure(status);
  if (onFailure) onFailure(failure);
}

void CrmService::TrackFailure(const std::string& status) {
  analyticsService_.TrackCustomEvent("crm_test_fail", {{"status", status}});
}

void CrmService::AddPayload() {
  // Hands over a function instead of a text, so that each call covers the tests joined by then. It
  // captures this, so the service has to live for as long as analytics may call it.
  analyticsService_.AddToPayload("crm_payload", [this] { return PayloadText(crmTests_); });
}

}  // namespace kivo
