// Remote A/B tests: asks the backend which ones the player is in, remembers them for good, and tags every analytics
// event with them. The game starts no sync by itself.
#pragma once

#include <functional>

#include "engine/object/routine.h"
#include "frame/services/service.h"
#include "platform/device.h"
#include "services/app/backend/crm_records.h"
#include "services/app/backend/http_client.h"

namespace kivo {

class IAnalyticsService;
class ICorePersistenceService;
class IEngineHostService;
class IUserService;

struct ListUsersCrmTestsRes : BaseResponse {
  static void Describe(Class<ListUsersCrmTestsRes>& c);
  bool IsLastPage() const { return cursor.empty(); }

  std::optional<std::vector<CrmTest>> crmTestList;
  std::string cursor;
};

class ICrmService {
 public:
  using Tests = OrderedMap<std::string, CrmTest>;
  using SyncSuccessCallback = std::function<void(const ListUsersCrmTestsRes&)>;
  using SyncFailureCallBack = std::function<void(const std::exception&)>;

  virtual ~ICrmService() = default;

  // Calls one of the two, if given, on the main thread. A sync that fails changes nothing.
  // The members of `userData` win over the service's own; without a `userId` the player's is sent.
  virtual RoutineHandle SyncUsersCrmTests(SyncSuccessCallback onSuccess = {}, SyncFailureCallBack onFailure = {},
                                          Json userData = {}, std::optional<std::string> userId = {}) = 0;

  virtual bool HasCrmTest() const = 0;
  virtual bool HasCrmTest(const std::string& abTestKey) const = 0;

  // For trying a variant out: nothing is stored or sent.
  virtual void ForceCrmTest(const std::string& abTestKey, const std::string& crmTestVariantKey) = 0;

  virtual bool IsInThisVariant(const std::string& abTestKey, const std::string& variantKey) const = 0;
  virtual const Tests& GetTests() const = 0;  // in the order they were joined
};

class CrmService final : public AbstractService, public ICrmService {
 public:
  CrmService(ICorePersistenceService& corePersistence, IUserService& userService, IAnalyticsService& analyticsService,
             IEngineHostService& engineHost,
             std::function<NetworkReachability()> reachability = GetNetworkReachability);

  void OnInit() override;
  RoutineHandle SyncUsersCrmTests(SyncSuccessCallback onSuccess = {}, SyncFailureCallBack onFailure = {},
                                  Json userData = {}, std::optional<std::string> userId = {}) override;
  bool HasCrmTest() const override { return !crmTests_.empty(); }
  bool HasCrmTest(const std::string& abTestKey) const override { return crmTests_.Contains(abTestKey); }
  void ForceCrmTest(const std::string& abTestKey, const std::string& crmTestVariantKey) override;
  bool IsInThisVariant(const std::string& abTestKey, const std::string& variantKey) const override;
  const Tests& GetTests() const override { return crmTests_; }

 private:
  Routine Sync(SyncSuccessCallback onSuccess, SyncFailureCallBack onFailure, Json userData, std::string userId);
  PostTask<ListUsersCrmTestsRes> ListUsersCrmTests(Json userData, std::string userId) const;
  void OnSyncSuccess(const ListUsersCrmTestsRes& answer);
  void Join(const CrmTest& test);
  void Fail(const std::string& status, const std::exception& failure, const SyncFailureCallBack& onFailure);
  void TrackFailure(const std::string& status);
  void AddPayload();

  ICorePersistenceService& corePersistence_;
  IUserService& userService_;
  IAnalyticsService& analyticsService_;
  IEngineHostService& engineHost_;
  std::function<NetworkReachability()> reachability_;
  HttpClient httpClient_;
  Tests crmTests_;
  Json userDataPayload_ = Json::Object();
};

}  // namespace kivo
