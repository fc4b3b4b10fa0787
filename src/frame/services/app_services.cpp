/*
 * Creates the application's services, wires them together through their constructors and hands
 * them to one shared registry, which then starts them. Initialize resets that registry, fills its
 * locator and calls Start, in that order. The order of construction follows the constructor
 * arguments, while the order of registration sets the order of starting, so the two differ.
 */
#include "frame/services/app_services.h"

#include "core/app_info.h"
#include "core/singleton.h"
#include "frame/save/core_persistence_service.h"
#include "frame/save/database_service.h"
#include "frame/save/save_service.h"
#include "frame/services/engine_host_service.h"
#include "services/app/analytics/analytics_service.h"
#include "services/app/analytics/sdk_adapters.h"
#include "services/app/att_service.h"
#include "services/app/audio_service.h"
#include "services/app/backend/crm_service.h"
#include "services/app/crash_reporting_service.h"
#include "services/app/gdpr_service.h"
#include "services/app/notification_service.h"
#include "services/app/rate_service.h"
#include "services/app/sdk_app_service.h"
#include "services/app/user_service.h"

namespace kivo {
namespace {

// A type of its own, so that the singleton asked for is this registry and not one shared under the
// plain ServiceRegistry type.
struct AppRegistry : ServiceRegistry {};

void RegisterAppServices(ServiceLocator& locator) {
  // Built in the order in which they need each other...
  auto host = std::make_unique<EngineHostService>();
  auto sdkApp = std::make_unique<SdkAppService>(*host);
  // The path is read at this point, so AppInfo must hold it before Initialize is called.
  auto database = std::make_unique<DatabaseService>(Singleton<AppInfo>().dataPath);
  auto core = std::make_unique<CorePersistenceService>(*database);
  auto gdpr = std::make_unique<GdprService>(*core, SaveService::ResetGame);
  auto att = std::make_unique<AttService>();
  auto analytics = std::make_unique<AnalyticsService>(*core, *att, *host, MakeSdkAdapters(*core, *att));
  // Needs analytics to be built, yet is registered ahead of it below. Its start must therefore not
  // count on analytics having started.
  auto user = std::make_unique<UserService>(*core, *analytics);
  auto audio = std::make_unique<AudioService>(*core);
  auto notification = std::make_unique<NotificationService>(*core);
  auto crashReporting = std::make_unique<CrashReportingService>(*sdkApp, *user);
  auto crm = std::make_unique<CrmService>(*core, *user, *analytics, *host);

  // ...and registered in the order in which they start.
  locator.RegisterService<IEngineHostService>(std::move(host));
  locator.RegisterService<SdkAppService>(std::move(sdkApp));
  locator.RegisterService<IPersistenceService>(std::move(database));
  locator.RegisterService<ICorePersistenceService>(std::move(core));
  locator.RegisterService<IUserService>(std::move(user));
  locator.RegisterService<IGdprService>(std::move(gdpr));
  locator.RegisterService<IAttService>(std::move(att));
  locator.RegisterService<IAnalyticsService>(std::move(analytics));
  locator.RegisterService<IAudioService>(std::move(audio));
  locator.RegisterService<INotification>(std::move(notification));
  locator.RegisterService<IErrorReportingService>(std::move(crashReporting));
  locator.RegisterService<IRateService>(std::make_unique<RateService>());
  locator.RegisterService<ICrmService>(std::move(crm));
}

}  // namespace

ServiceRegistry& AppServices::Registry() { return Singleton<AppRegistry>(); }

void AppServices::Initialize(FailureHandler onFailure) {
  RegisterAppServices(Registry().Reset());
  Registry().Start(std::move(onFailure));
}

}  // namespace kivo
