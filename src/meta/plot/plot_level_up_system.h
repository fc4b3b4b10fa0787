// Raises the plot and pays the new plot's reward in the same step, so that no save has one without the other.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class PlotLevelUpSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit PlotLevelUpSystem(Contexts& contexts) : ReactiveSystem(contexts.meta(), MetaMatcher::LevelUp.Added()) {}

  // Shows what the last rise paid, once.
  static void PresentReward();

 private:
  bool Filter(MetaEntity& entity) override { return entity.isPlot() && entity.isLevelUp(); }
  void Execute(const MetaEntities& plots) override;
};

}  // namespace kivo
