// What stands behind AppServices and GameServices.
#pragma once

#include "frame/services/failure_handler.h"
#include "frame/services/service_locator.h"

namespace kivo {

class ServiceRegistry {
 public:
  // Replaces the locator by an empty one, which takes over the present subscribers: later ones are not called.
  ServiceLocator& Reset();
  // Hands the locator's initialisation to the engine host.
  void Start(FailureHandler onFailure);
  void Destroy();

  ServiceLocator& Locator() { return *locator_; }
  bool WasBuilt() const { return wasBuilt_; }
  bool WasDestroyed() const { return wasDestroyed_; }

  Signal<> OnInitialized;
  Signal<> OnDestroyed;

 private:
  std::unique_ptr<ServiceLocator> locator_ = std::make_unique<ServiceLocator>();
  bool wasBuilt_ = false;
  bool wasDestroyed_ = false;
};

}  // namespace kivo
