// A game whose player may open the workshops, with the bakery and its bread at hand.
#pragma once

#include <string_view>

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "support/game_test.h"

namespace kivo {

class WorkshopTest : public GameTest {
 protected:
  static MetaEntity& Bakery() { return *ConfigManager::GetMetaEntity("qm_bakery"); }
  static float BreadSeconds() { return ConfigManager::GetConfig("qm_product_bread")->productConfig().craftTime; }

  void Tap(std::string_view name) {
    game.Tap(name);
    game.Wait(1);
  }

  // Opens the bakery's window, the bakery built.
  void OpenTheBakery() {
    game.Console("player_level 7");
    Bakery().setEstablished(true);
    game.Wait(0.2);
    Tap("Workshops/Open");
    Tap("Working/Open");
  }
};

}  // namespace kivo
