// The plot of land that the farm stands on. Level n is the n-th plot in the configuration.
#pragma once

#include "entities/fwd.h"

namespace kivo::PlotExtensions {

ConfigEntity& GetPlotConfig(int level);  // a level beyond either end has the nearest plot
ConfigEntity& GetCurrentPlotConfig();    // outside the default world, always the first
bool IsPlotMaxedOut();

}  // namespace kivo::PlotExtensions
