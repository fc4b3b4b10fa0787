/*
 * Makes the production classes known to the class registry and adds a console command that
 * destroys all producers. The tutorial helper is local to this code, so others reach it through
 * its registered name.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "frame/config/config_manager.h"
#include "meta/production/producer_view_model.h"
#include "meta/production/product_view_models.h"
#include "meta/production/production_extensions.h"
#include "meta/production/production_view_model.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "screens/popups/production_popups.h"
#include "screens/tutorial/tutorial_panel.h"

namespace kivo {
namespace {

// Gives the player the wheat for the first loaves.
class ProductionIntroTutorialHelper final : public Component, public ITutorialStep {
  void Enter(const std::string&) override {
    // Each entry into the step adds another 100. Without the check the barn could get a kind that
    // has no configuration, which KnownStock drops at the next load.
    if (ConfigManager::HasConfig("zu_wheat")) WarehouseExtensions::AddToWarehouse("zu_wheat", 100);
  }
};

}  // namespace

void RegisterMetaProduction(ClassRegistry& classes) {
  classes.Add<ProducerViewModel, ProducerSlotViewModel, ProductViewModel, IngredientViewModel, ProductionViewModel>();
  classes.Add<ProducerPopup, ProductionPopup>();
  // The text is the key for lookups, so it must stay the same if the class is renamed.
  classes.AddAs<ProductionIntroTutorialHelper>("ProductionIntroTutorialHelper");
}

void RegisterMetaProductionCommands(ConsoleCommands& console) {
  console.Add("reset_prod_data", &ProductionExtensions::ResetProdData);
}

}  // namespace kivo
