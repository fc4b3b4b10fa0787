// A service is a long-lived object that a registry starts, in order, and destroys, in reverse order.
// It may be looked up and used before its OnInit has run.
#pragma once

#include "core/ref.h"

namespace kivo {

enum class ServiceStatus { INITIALIZING, INITIALIZED, DESTROYED };

class IService {
 public:
  virtual ~IService() = default;
  virtual void OnInit() = 0;  // may finish later: the registry waits for INITIALIZED
  virtual void OnDestroy() = 0;
  virtual ServiceStatus GetStatus() const = 0;
};

// Only the service itself changes its status. The two steps here do just that, so an override ends by calling them.
class AbstractService : public IService, public Tracked {
 public:
  void OnInit() override { SetStatus(ServiceStatus::INITIALIZED); }
  void OnDestroy() override { SetStatus(ServiceStatus::DESTROYED); }
  ServiceStatus GetStatus() const final { return status_; }

 protected:
  void SetStatus(ServiceStatus status) { status_ = status; }

 private:
  ServiceStatus status_ = ServiceStatus::INITIALIZING;
};

}  // namespace kivo
