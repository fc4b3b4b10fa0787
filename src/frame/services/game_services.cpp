#include "frame/services/game_services.h"

#include "core/singleton.h"
#include "frame/services/time_service.h"
#include "shop/actions/action_queue.h"

namespace kivo {
namespace {

struct GameRegistry : ServiceRegistry {};

// In the order in which they start.
void RegisterGameServices(ServiceLocator& locator) {
  locator.RegisterService<ITimeService>(std::make_unique<TimeService>());
  locator.RegisterService<ActionQueueService>(std::make_unique<ActionQueueService>());
}

}  // namespace

ServiceRegistry& GameServices::Registry() { return Singleton<GameRegistry>(); }

void GameServices::Initialize(FailureHandler onFailure) {
  RegisterGameServices(Registry().Reset());
  Registry().Start(std::move(onFailure));
}

}  // namespace kivo
