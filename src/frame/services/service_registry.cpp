/*
 * Keeps one locator at a time and runs its life through the engine host.
 */
#include "frame/services/service_registry.h"

#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"

namespace kivo {

ServiceLocator& ServiceRegistry::Reset() {
  locator_ = std::make_unique<ServiceLocator>();
  // The exchange leaves the registry's own signal empty, so whoever connects from now on waits for
  // the next Reset.
  locator_->OnInitialized = std::exchange(OnInitialized, {});
  locator_->OnDestroyed = std::exchange(OnDestroyed, {});
  wasBuilt_ = true;
  return *locator_;
}

void ServiceRegistry::Start(FailureHandler onFailure) {
  AppServices::EngineHost().AttachRoutine(ReportFailure(locator_->Initialize(), std::move(onFailure)));
}

void ServiceRegistry::Destroy() {
  locator_->Destroy();
  // Cleared only after Destroy, which raises OnDestroyed as its last step.
  locator_->OnInitialized.Clear();
  locator_->OnDestroyed.Clear();
  wasDestroyed_ = true;
}

}  // namespace kivo
