// The services of the game itself, which build on the app services.
// Include the header of the service you use beside this one. A getter throws before Initialize and after Destroy.
#pragma once

#include "frame/services/service_registry.h"

namespace kivo {

class ActionQueueService;
class AnalyticsHandlerService;
class DataService;
class EffectHandlerService;
class ISceneService;
class ITimeService;
class IViewService;
class RateHandlerService;
class SaveService;
class TutorialService;
class VFXService;

namespace GameServices {

ServiceRegistry& Registry();

// Builds the services and starts them. Subscribe to the two events before this.
void Initialize(FailureHandler onFailure = {});
inline void Destroy() { Registry().Destroy(); }
inline Signal<>& OnInitialized() { return Registry().OnInitialized; }
inline Signal<>& OnDestroyed() { return Registry().OnDestroyed; }
// True from the start of Initialize on, even after Destroy.
inline bool IsInitialized() { return Registry().WasBuilt(); }

template <class T>
T& GetService() {
  return Registry().Locator().GetService<T>();
}

// Null where GetService throws: for code that also runs while the application shuts down.
template <class T>
T* FindService() {
  return Registry().Locator().FindService<T>();
}

inline IViewService& View() { return GetService<IViewService>(); }
inline DataService& Data() { return GetService<DataService>(); }
inline ITimeService& Time() { return GetService<ITimeService>(); }
inline ISceneService& Scene() { return GetService<ISceneService>(); }
inline SaveService& Save() { return GetService<SaveService>(); }
inline ActionQueueService& ActionQueue() { return GetService<ActionQueueService>(); }
inline EffectHandlerService& EffectHandler() { return GetService<EffectHandlerService>(); }
inline AnalyticsHandlerService& AnalyticsHandler() { return GetService<AnalyticsHandlerService>(); }
inline RateHandlerService& RateHandler() { return GetService<RateHandlerService>(); }
inline TutorialService& Tutorial() { return GetService<TutorialService>(); }
inline VFXService& VFX() { return GetService<VFXService>(); }

}  // namespace GameServices
}  // namespace kivo
