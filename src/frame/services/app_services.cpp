#include "frame/services/app_services.h"

#include "core/app_info.h"
#include "core/singleton.h"
#include "frame/save/core_persistence_service.h"
#include "frame/save/database_service.h"
#include "frame/services/engine_host_service.h"

namespace kivo {
namespace {

struct AppRegistry : ServiceRegistry {};

void RegisterAppServices(ServiceLocator& locator) {
  // Built in the order in which they need each other...
  auto host = std::make_unique<EngineHostService>();
  auto database = std::make_unique<DatabaseService>(Singleton<AppInfo>().dataPath);
  auto core = std::make_unique<CorePersistenceService>(*database);

  // ...and registered in the order in which they start.
  locator.RegisterService<IEngineHostService>(std::move(host));
  locator.RegisterService<IPersistenceService>(std::move(database));
  locator.RegisterService<ICorePersistenceService>(std::move(core));
}

}  // namespace

ServiceRegistry& AppServices::Registry() { return Singleton<AppRegistry>(); }

void AppServices::Initialize(FailureHandler onFailure) {
  RegisterAppServices(Registry().Reset());
  Registry().Start(std::move(onFailure));
}

}  // namespace kivo
