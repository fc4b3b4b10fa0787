// The base of the boosters' view models: it listens, from Initialize to Destroy, to all that changes what they show.
#pragma once

#include "board/boosters/timed_booster.h"
#include "entities/contexts.h"
#include "entities/listeners.h"
#include "ui/binding/view_model.h"

namespace kivo {

class BoosterWatcher : public ViewModelBase,
                       public IAnySeedRainListener,
                       public IAnyLuckySeedListener,
                       public IAnyRichPlantsListener,
                       public IAnyDoubleSeedListener,
                       public IAnyPlayerLevelListener,
                       public IAnyWorldListener {
 public:
  void Initialize(const Value& arg) override;
  void Destroy() override { metaListener_.Reset(); }

  void OnAnySeedRain(MetaEntity&, float, BoosterState) final { OnBoosterChanged(BoosterType::SeedRain); }
  void OnAnyLuckySeed(MetaEntity&, float, BoosterState) final { OnBoosterChanged(BoosterType::LuckySeed); }
  void OnAnyRichPlants(MetaEntity&, float, BoosterState) final { OnBoosterChanged(BoosterType::RichPlants); }
  void OnAnyDoubleSeed(MetaEntity&, float, BoosterState) final { OnBoosterChanged(BoosterType::DoubleSeed); }
  void OnAnyPlayerLevel(MetaEntity&, int) final { UpdateAll(); }
  void OnAnyWorld(MetaEntity&, const std::string&) final { UpdateAll(); }

 protected:
  virtual void OnBoosterChanged(BoosterType type) = 0;  // every frame, while it runs or recharges
  virtual void UpdateAll() = 0;

 private:
  ScopedEntity<MetaEntity> metaListener_;
};

}  // namespace kivo
