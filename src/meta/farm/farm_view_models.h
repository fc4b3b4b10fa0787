// The farm's progress, and a row of the list of its sets.
#pragma once

#include "ecs/listeners.h"
#include "entities/contexts.h"
#include "ui/binding/view_model.h"

namespace kivo {

// The four callbacks all run the same full SetContent, so it does not matter in which order
// changes arrive: the last pass reads the state as it then is.
class MetaFarmViewModel final : public ViewModelBase,
                                public IPieceListener,
                                public ISetLevelListener,
                                public IAnyPlayerLevelListener,
                                public ICurrencyListener {
 public:
  static void Describe(Class<MetaFarmViewModel>& c);
  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnPiece(MetaEntity&, int) override { SetContent(); }
  void OnSetLevel(MetaEntity&, int) override { SetContent(); }
  void OnAnyPlayerLevel(MetaEntity&, int) override { SetContent(); }
  void OnCurrency(MetaEntity&, double) override { SetContent(); }

 private:
  void SetContent();

  int farmLevel_ = 0;
  int farmSetLevel_ = 0;
  int currentProgress_ = 0;
  int requiredProgress_ = 0;
  int unlockLevel_ = 0;
  bool isFarmCompleted_ = false;
  bool isLastReward_ = false;
  bool canUpgrade_ = false;
  bool isLocked_ = false;
  // Carries the player level listener, which is attached to an entity of its own and not to the
  // farm.
  ScopedEntity<MetaEntity> metaListener_;
  std::vector<Subscription> subscriptions_;
};

// Holds copies from the last SetContent. When the farm moves to another set, SetContent must be
// called again, or the row goes on showing its old state.
class MetaFarmRewardViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<MetaFarmRewardViewModel>& c);
  void SetContent(int setLevel);
  void OnButtonClick();

 private:
  int setLevel_ = 0;
  int current_ = 0;
  int last_ = 0;
};

}  // namespace kivo
