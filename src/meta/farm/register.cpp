/*
 * Registers the farm's classes, by which the engine can create them, and the console commands that
 * change orders, plot and plants directly. The commands write to the meta entities themselves,
 * without the play that normally leads there.
 */
#include "devtools/console/console_commands.h"
#include "engine/object/class_registry.h"
#include "frame/config/config_manager.h"
#include "meta/farm/farm_view_models.h"
#include "meta/farm/farm_views.h"
#include "meta/plot/plot_view_models.h"
#include "screens/popups/farm_popups.h"
#include "screens/popups/ui_views.h"

namespace kivo {
namespace {

// A level below 1 throws before the plot is touched. The new level is in place before the view is
// shown.
void SetPlotLevel(int amount) {
  if (amount < 1) throw Error("The plot's level starts at 1");
  MetaCtx().plotEntity()->ReplaceLevel(amount);
  UIViews::MoveFarm.Show();
}

void MaximizePlants() {
  for (MetaEntity& plant : MetaCtx().GetGroup(MetaMatcher::Plant)) {
    // Plant levels count from 0 here: five harvest yields make 4 the highest level.
    plant.level().value =
        static_cast<int>(ConfigManager::GetConfig(plant.uniqueId().id)->plantConfig().harvestYields.size()) - 1;
  }
}

}  // namespace

void RegisterMetaFarm(ClassRegistry& classes) {
  classes.Add<FarmViewController, BuildingViewController, BuildingContextUIController>();
  classes.Add<MetaFarmViewModel, MetaFarmRewardViewModel, PlotViewModel, FarmUIView>();
  classes.Add<FarmsPopup, MoveFarmPopup, MetaFarmSetInfoPopup>();
}

void RegisterMetaFarmCommands(ConsoleCommands& console) {
  console.Add("set_order_count", [](int amount) { MetaCtx().ReplaceCompletedOrder(amount); });
  console.Add("set_plot_order_count", [](int amount) { MetaCtx().plotEntity()->ReplacePiece(amount); });
  console.Add("set_plot_level", &SetPlotLevel);
  console.Add("maximize_plants", &MaximizePlants);
}

}  // namespace kivo
