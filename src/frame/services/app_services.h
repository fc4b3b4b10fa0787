// The services that the whole application needs before any game code runs.
// Include the header of the service you use beside this one. A getter throws before Initialize and after Destroy.
#pragma once

#include "frame/services/service_registry.h"

namespace kivo {

class IAnalyticsService;
class IAttService;
class IAudioService;
class ICorePersistenceService;
class ICrmService;
class IEngineHostService;
class IErrorReportingService;
class IGdprService;
class INotification;
class IPersistenceService;
class IRateService;
class IUserService;

namespace AppServices {

ServiceRegistry& Registry();

// Builds the services and starts them. Subscribe to the two events before this.
void Initialize(FailureHandler onFailure = {});
inline void Destroy() { Registry().Destroy(); }
inline Signal<>& OnInitialized() { return Registry().OnInitialized; }
inline Signal<>& OnDestroyed() { return Registry().OnDestroyed; }
inline bool IsDestroyed() { return Registry().WasDestroyed(); }

template <class T>
T& GetService() {
  return Registry().Locator().GetService<T>();
}

// Null where GetService throws: for code that also runs while the application shuts down.
template <class T>
T* FindService() {
  return Registry().Locator().FindService<T>();
}

inline IEngineHostService& EngineHost() { return GetService<IEngineHostService>(); }
inline IPersistenceService& Persistence() { return GetService<IPersistenceService>(); }
inline ICorePersistenceService& CorePersistenceService() { return GetService<ICorePersistenceService>(); }
inline IUserService& UserService() { return GetService<IUserService>(); }
inline IGdprService& Gdpr() { return GetService<IGdprService>(); }
inline IAttService& Att() { return GetService<IAttService>(); }
inline IAnalyticsService& Analytics() { return GetService<IAnalyticsService>(); }
inline IAudioService& Audio() { return GetService<IAudioService>(); }
inline INotification& Notification() { return GetService<INotification>(); }
inline IErrorReportingService& ErrorReporting() { return GetService<IErrorReportingService>(); }
inline IRateService& Rate() { return GetService<IRateService>(); }
inline ICrmService& CrmService() { return GetService<ICrmService>(); }

}  // namespace AppServices
}  // namespace kivo
