// The seed button: how full the board is, how long until the next seed, and the taps that hurry it.
// While the world changes there is no board, and the button shows an empty one.
#pragma once

#include "ecs/listeners.h"
#include "entities/contexts.h"
#include "ui/binding/view_model.h"

namespace kivo {

// Registers itself as a listener in both contexts, so Initialize has to run before any change is
// noticed, and Destroy has to let both listener entities go before this object does. The
// properties are mostly cached copies, refreshed by the three Update methods.
class BoardViewModel final : public ViewModelBase,
                             public IGameAnyPlantListener,
                             public IGameAnyPlantRemovedListener,
                             public IAnySpawnPlantTimerListener,
                             public IAnyBoardLimitListener,
                             public IAnyTapHelperListener,
                             public IAnyCurrencyListener,
                             public IAnyPermanentDoubleTapListener,
                             public IAnyPermanentSeedSpawnDecreaseListener,
                             public IAnyPlayerLevelListener,
                             public IAnyWorldListener {
 public:
  static void Describe(Class<BoardViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;

  void SpeedUpSpawn();
  void OnDecreaseSpawnButton();

  // Plants coming, plants going and a new limit all bear on whether there is room, so the three
  // share one update that counts afresh and can't drift.
  void OnAnyPlant(GameEntity&) override { UpdatePlantCount(); }
  void OnAnyPlantRemoved(GameEntity&) override { UpdatePlantCount(); }
  void OnAnyBoardLimit(GameEntity&, int) override { UpdatePlantCount(); }
  void OnAnySpawnPlantTimer(GameEntity&, float timer) override;
  void OnAnyTapHelper(GameEntity&, float timer) override;
  void OnAnyCurrency(MetaEntity& currency, double) override;
  void OnAnyPermanentDoubleTap(MetaEntity&) override { UpdatePurchases(); }
  void OnAnyPermanentSeedSpawnDecrease(MetaEntity&) override { UpdatePurchases(); }
  // The player's level helps decide whether the spawn decrease is offered, so it is handled with
  // the purchases.
  void OnAnyPlayerLevel(MetaEntity&, int) override { UpdatePurchases(); }
  void OnAnyWorld(MetaEntity&, const std::string&) override { UpdateState(); }

 private:
  // At a limit of 12, 11 plants leave room for one more and 12 do not.
  bool Spawning() const { return currentPlantAmount_ < plantLimit_; }
  int SpawnTimerRemaining() const;

  void UpdatePlantCount();
  void UpdatePurchases();
  void UpdateState();

  bool isMaxedOut_ = false;
  bool canUpgradePlant_ = false;
  int currentPlantAmount_ = 0;
  int plantLimit_ = 0;
  // Counts up towards spawnTimerMax_; the time left is the difference between the two.
  double spawnTimer_ = 0;
  double spawnTimerMax_ = 0;
  bool canShowTapIndicator_ = false;
  bool hasPermanentDoubleTap_ = false;
  bool hasPermanentSpawnDecrease_ = false;
  bool canShowSpawnDecreaseOffer_ = false;

  // One entity per context, since the game and meta listeners are registered separately.
  ScopedEntity<GameEntity> listener_;
  ScopedEntity<MetaEntity> metaListener_;
};

}  // namespace kivo
