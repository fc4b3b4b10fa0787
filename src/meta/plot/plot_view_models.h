// The current plot with the orders it still needs, and one island of the map of all plots.
#pragma once

#include "ecs/listeners.h"
#include "engine/draw/sprite.h"
#include "entities/contexts.h"
#include "ui/binding/view_model.h"

namespace kivo {

class Animator;

class PlotViewModel final : public ViewModelBase,
                            public ILevelListener,
                            public IPieceListener,
                            public IAnyWorldListener {
 public:
  static void Describe(Class<PlotViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnButton();
  void OnLevel(MetaEntity&, int) override { SetContent(); }
  void OnPiece(MetaEntity&, int) override { SetContent(); }
  void OnAnyWorld(MetaEntity&, const std::string&) override { SetContent(); }

 private:
  void SetContent();

  std::string name_;
  int level_ = 0;
  int piece_ = 0;
  int requiredPieces_ = 0;
  int maxPlantLevel_ = 0;  // of the plot before this one
  int nextPlotMaxPlantLevel_ = 0;
  double unlockPrice_ = 0;
  bool isPlotMaxedOut_ = false;
  ScopedEntity<MetaEntity> metaListener_;
  std::vector<Subscription> subscriptions_;
};

class FarmUIView final : public ViewModelBase {
 public:
  static void Describe(Class<FarmUIView>& c);
  void Initialize(const Value& plotLevel) override;

  // After the plot has risen. The first plays on the island that is left, the second on the one that is reached.
  Routine Animate();
  Routine AnimateNext();

 private:
  void SetContent(int currentLevel);

  Ref<Animator> pinAnimator_;
  Ref<Animator> plantAnimator_;
  Ref<Animator> truckAnimator_;
  Ref<Animator> decorationsAnimator_;
  Ref<Animator> farmBuildingAnimator_;
  Ref<Animator> islandAnimator_;
  int level_ = 0;
  Sprite plantImage_;
  Sprite island1Image_;
  Sprite island2Image_;
  Sprite decorationImage_;
  bool isPinEnabled_ = false;
  bool isTruckEnabled_ = false;
};

}  // namespace kivo
