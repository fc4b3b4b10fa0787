/*
 * Raises the plot by one level, starts its pieces again from 0 and runs the new plot's reward
 * functions, keeping their record until PresentReward shows and clears it.
 */
#include "meta/plot/plot_level_up_system.h"

#include "core/singleton.h"
#include "frame/script/kivo_script.h"
#include "frame/services/game_services.h"
#include "meta/plot/plot_extensions.h"
#include "services/game/analytics_handler_service.h"
#include "shop/rewards/reward_helper.h"

namespace kivo {
namespace {

struct UnshownPlotReward {
  std::optional<FunctionData> run;
};

}  // namespace

void PlotLevelUpSystem::Execute(const MetaEntities& plots) {
  MetaEntity& plot = plots.front();
  // Sent before the rise: going from 3 to 4 reports plot 3, while the reward's source below reads
  // plot_upgraded_4.
  GameServices::AnalyticsHandler().SendPlotCompleteEvent(plot.level().value);
  plot.ReplaceLevel(plot.level().value + 1);
  plot.ReplacePiece(0);
  plot.setLevelUp(false);

  // An earlier record that was not shown is replaced here.
  FunctionData& run = Singleton<UnshownPlotReward>().run.emplace();
  run.source = fmt::format("plot_upgraded_{}", plot.level().value);
  for (const ScriptFunction& reward : PlotExtensions::GetPlotConfig(plot.level().value).plotConfig().rewardFunctions)
    reward->Execute(&run);
}

void PlotLevelUpSystem::PresentReward() {
  std::optional<FunctionData>& run = Singleton<UnshownPlotReward>().run;
  if (run) RewardHelper::Present(*run, "Plot Upgrade", "plot");
  run.reset();
}

}  // namespace kivo
