/*
 * Hands the plants' UI view, a view model and the popups for upgrades and the warehouse to the
 * registry.
 */
#include "board/plants/plant_ui_view.h"
#include "engine/object/class_registry.h"
#include "screens/popups/upgrade_plant_popup.h"
#include "screens/popups/warehouse_popup.h"

namespace kivo {

void RegisterBoardPlants(ClassRegistry& classes) {
  classes.Add<PlantUIView, UpgradePlantPopup, UnitUpgradePopup, PlantViewModel, WarehousePopup>();
}

}  // namespace kivo
