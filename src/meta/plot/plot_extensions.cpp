#include "meta/plot/plot_extensions.h"

#include "entities/contexts.h"
#include "meta/worlds/world_extensions.h"

namespace kivo::PlotExtensions {
namespace {

ConfigGroup Plots() { return ConfigCtx().GetGroup(ConfigMatcher::PlotConfig); }

}  // namespace

ConfigEntity& GetPlotConfig(int level) {
  if (Plots().Empty()) throw Error("No plot is configured");
  return *std::next(Plots().begin(), std::clamp(level, 1, Plots().Count()) - 1);
}

ConfigEntity& GetCurrentPlotConfig() {
  return GetPlotConfig(WorldHelper::IsDefaultWorld() ? MetaCtx().plotEntity()->level().value : 1);
}
bool IsPlotMaxedOut() { return MetaCtx().plotEntity()->level().value >= Plots().Count(); }

}  // namespace kivo::PlotExtensions
