// A fixture with the real services and a new player in a small game of two worlds, but no board and no interface.
#pragma once

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/save/save_service.h"
#include "frame/services/game_services.h"
#include "frame/startup/player_data.h"
#include "meta/worlds/world_extensions.h"
#include "services/app_services_fixture.h"

namespace kivo {

// Each test starts in a launched game, because the constructor runs Launch, and the destructor
// runs Quit. The two are also callable on their own, so a test can do Quit and then Launch to see
// what a new start restores.
class EconomyTest : public AppServicesTest {
 protected:
  EconomyTest() { Launch(); }
  ~EconomyTest() override { Quit(); }

  void Launch() {
    Start();
    GameServices::Initialize();
    Frames();
    // The numbers expected by the tests come from here: gold starts at 10, energy at 5 with a cap
    // of 5, and the default level track has three rows that ask for 5, 20 and 60. Change one and
    // the sums in the tests change with it.
    ConfigManager::LoadJsonData(R"({
      "gold": {"CurrencyConfig": {"initialAmount": 10}}, "diamond": {"CurrencyConfig": {}},
      "xp": {"CurrencyConfig": {}}, "snowflake": {"CurrencyConfig": {}},
      "energy": {"CurrencyConfig": {"initialAmount": 5}, "CurrencyRechargeConfig": {"max": 5, "duration": 60}},
      "wheat": {"PlantConfig": {"unlockLevel": 1}}, "corn": {"PlantConfig": {"unlockLevel": 3}},
      "holly": {"PlantConfig": {"unlockLevel": 1}},
      "levels": {"PlayerLevelConfig": {"levels": [{"requiredXp": 5}, {"requiredXp": 20}, {"requiredXp": 60}]}},
      "winter_levels": {"PlayerLevelConfig": {"levels": [{"requiredXp": 2, "baseCurrencyReward": 7}]}},
      "default_world": {"WorldConfig": {"isDefault": true, "plants": ["wheat", "corn"], "playerLevelDataId": "levels",
                                        "currencyId": "gold", "panelPath": "PanelBases/None"}},
      "xmas_world": {"WorldConfig": {"plants": ["holly"], "playerLevelDataId": "winter_levels",
                                     "currencyId": "snowflake", "panelPath": "PanelBases/None"}},
      "farm": {"FarmConfig": {}}, "plot": {"PlotConfig": {}}, "rate": {"RateConfig": {"triggerLevel": 12}}})");
    InitializePlayerData(GameServices::Save().LoadMeta());
    // Has to come after the configuration is loaded, since default_world is one of the ids defined
    // there.
    WorldHelper::LoadWorld("default_world");
    GameServices::Save().SetGameLaunched(true);
  }

  // Saves, and forgets all that is not in the save.
  static void Quit() {
    // The contexts are reset last, since they hold the player's state that is to be saved.
    GameServices::Destroy();
    AppServices::Destroy();
    Contexts::sharedInstance().Reset();
  }

  // The lookup is dereferenced unchecked, so the id must be one that the configuration above
  // defines.
  static MetaEntity& Meta(std::string_view id) { return *ConfigManager::GetMetaEntity(id); }
  static StatsData& Stats() { return MetaCtx().stats().data; }
};

}  // namespace kivo
