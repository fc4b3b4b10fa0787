/*
 * Builds the game's services, passes some of them the app services they need, and starts them
 * through a registry of their own. Initialize first has the registry make an empty locator, then
 * fills it, and only then starts it, because the locator counts its services once, when its
 * routine begins. Registering calls the AppServices getters at once, so the app services must be
 * registered by then.
 */
#include "frame/services/game_services.h"

#include "core/singleton.h"
#include "frame/config/data_service.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/time_service.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/analytics_handler_service.h"
#include "services/game/effect_handler_service.h"
#include "services/game/notification_handler_service.h"
#include "services/game/rate_handler_service.h"
#include "services/game/scene_service.h"
#include "services/game/tutorial_handler_service.h"
#include "services/game/vfx_service.h"
#include "services/game/view_service.h"
#include "shop/actions/action_queue.h"

namespace kivo {
namespace {

// Singleton keeps one object per type, so a type of its own keeps this registry apart from any
// other ServiceRegistry.
struct GameRegistry : ServiceRegistry {};

// In the order in which they start.
void RegisterGameServices(ServiceLocator& locator) {
  // The type in angle brackets is the key for lookups: GetService<IViewService>() finds this
  // object, while GetService<ViewServiceWithPool>() throws, although that is its class.
  locator.RegisterService<IViewService>(std::make_unique<ViewServiceWithPool>());
  locator.RegisterService<DataService>(std::make_unique<DataService>());
  locator.RegisterService<ITimeService>(std::make_unique<TimeService>());
  locator.RegisterService<ISceneService>(std::make_unique<EngineSceneService>());
  locator.RegisterService<SaveService>(std::make_unique<SaveService>(AppServices::Persistence()));
  locator.RegisterService<ActionQueueService>(std::make_unique<ActionQueueService>());
  locator.RegisterService<EffectHandlerService>(
      std::make_unique<EffectHandlerService>(AppServices::Audio(), AppServices::EngineHost()));
  locator.RegisterService<NotificationHandlerService>(
      std::make_unique<NotificationHandlerService>(AppServices::Notification(), AppServices::EngineHost()));
  locator.RegisterService<AnalyticsHandlerService>(std::make_unique<AnalyticsHandlerService>(AppServices::Analytics()));
  locator.RegisterService<RateHandlerService>(std::make_unique<RateHandlerService>(AppServices::Rate()));
  locator.RegisterService<TutorialService>(std::make_unique<TutorialService>(
      std::make_unique<TutorialPersistency>(), std::make_unique<TutorialAnalytics>(AppServices::Analytics())));
  locator.RegisterService<TutorialManager>(std::make_unique<TutorialManager>());
  locator.RegisterService<TutorialHandlerService>(std::make_unique<TutorialHandlerService>());
  locator.RegisterService<VFXService>(std::make_unique<VFXService>());
}

}  // namespace

ServiceRegistry& GameServices::Registry() { return Singleton<GameRegistry>(); }

void GameServices::Initialize(FailureHandler onFailure) {
  // Reset comes first because it also moves the subscribers of the registry's events into the new
  // locator, the one that raises them.
  RegisterGameServices(Registry().Reset());
  Registry().Start(std::move(onFailure));
}

}  // namespace kivo
