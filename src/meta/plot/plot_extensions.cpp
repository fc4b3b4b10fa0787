/*
 * Turns the plot's level into its configuration and compares it with the number of plots.
 */
#include "meta/plot/plot_extensions.h"

#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "meta/worlds/world_extensions.h"

namespace kivo::PlotExtensions {
namespace {

ConfigGroup Plots() { return ConfigCtx().GetGroup(ConfigMatcher::PlotConfig); }

}  // namespace

ConfigEntity& GetPlotConfig(int level) { return ConfigManager::GetConfigOfLevel(ConfigMatcher::PlotConfig, level); }

ConfigEntity& GetCurrentPlotConfig() {
  return GetPlotConfig(WorldHelper::IsDefaultWorld() ? MetaCtx().plotEntity()->level().value : 1);
}
// Levels start at 1, so with five plots configured this holds from level 5 on.
bool IsPlotMaxedOut() { return MetaCtx().plotEntity()->level().value >= Plots().Count(); }

}  // namespace kivo::PlotExtensions
