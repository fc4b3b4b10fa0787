// A fixture with only the services of saving and configuration running.
#pragma once

#include "entities/contexts.h"
#include "frame/config/data_service.h"
#include "frame/save/core_persistence_service.h"
#include "frame/save/database_service.h"
#include "frame/save/save_service.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/services/time_service.h"
#include "frame/startup/script_functions.h"
#include "support/engine_test.h"

namespace kivo {

// Tests derive from this to load configuration or save without starting the whole game. The
// services are built anew for each test, because GoogleTest constructs a fixture per test.
class FrameTest : public EngineTest {
 protected:
  FrameTest() {
    RegisterScriptFunctions();
    ServiceLocator& app = AppServices::Registry().Reset();
    app.RegisterService<IEngineHostService>(std::make_unique<EngineHostService>());
    // The locator takes ownership of the store, and both the core persistence service and the save
    // service are given this one reference, so they work on the same database. The store must be
    // registered before either of them.
    auto& store = app.RegisterService<IPersistenceService>(std::make_unique<DatabaseService>(OpenFile()));
    app.RegisterService<ICorePersistenceService>(std::make_unique<CorePersistenceService>(store));
    ServiceLocator& game = GameServices::Registry().Reset();
    game.RegisterService<DataService>(std::make_unique<DataService>());
    game.RegisterService<ITimeService>(std::make_unique<TimeService>());
    game.RegisterService<SaveService>(std::make_unique<SaveService>(store));
    // Starting comes last, once the three game services are registered.
    GameServices::Registry().Start({});
  }

  // What the next run would find.
  static DatabaseService OpenFile() { return DatabaseService(Singleton<AppInfo>().dataPath); }
};

}  // namespace kivo
