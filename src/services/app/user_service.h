// Gives the installation a random id and a date, both for good, and reports a new installation to analytics.
#pragma once

#include <string>

#include "core/date_time.h"
#include "frame/services/service.h"

namespace kivo {

class IAnalyticsService;
class ICorePersistenceService;

class IUserService {
 public:
  virtual ~IUserService() = default;
  virtual bool IsNewInstall() const = 0;  // whether the player had not yet consented when this run began
  virtual const std::string& GetUserId() = 0;
  virtual void SetUserId(std::string id) = 0;
  virtual DateTime GetInstallTime() const = 0;
};

class UserService final : public AbstractService, public IUserService {
 public:
  UserService(ICorePersistenceService& corePersistence, IAnalyticsService& analyticsService)
      : corePersistence_(corePersistence), analyticsService_(analyticsService) {}

  void OnInit() override;
  bool IsNewInstall() const override { return isNewInstall_; }
  const std::string& GetUserId() override;
  void SetUserId(std::string id) override;
  DateTime GetInstallTime() const override { return installDate_; }

 private:
  ICorePersistenceService& corePersistence_;
  IAnalyticsService& analyticsService_;
  bool isNewInstall_ = false;
  std::string userId_;
  DateTime installDate_;
};

}  // namespace kivo
