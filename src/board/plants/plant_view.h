// A plant on the board is two objects: the tile that every plant has, and within it the plant's own look.
#pragma once

#include "board/views/game_element_view_controller.h"
#include "engine/motion/curve.h"
#include "engine/object/references.h"

namespace kivo {

class SpriteRenderer;

class IBoardObjectView {
 public:
  virtual void Show(GameEntity& entity) = 0;
  virtual void Hide(GameEntity& entity) = 0;

 protected:
  ~IBoardObjectView() = default;
};

class BoardTileBaseView final : public GameElementViewController {
 public:
  static void Describe(Class<BoardTileBaseView>& c);
  void Show() override;
  void Hide() override;

 private:
  Ref<Object> container_;
  Ref<Object> currentGameObject_;
};

// The seed falls, the sprout grows, and the ripe plant pops up.
class PlantView final : public Component,
                        public IBoardObjectView,
                        public IPlantReadyToCollectListener,
                        public IPlantProducingListener {
 public:
  static void Describe(Class<PlantView>& c);
  void OnAwake() override;
  void Show(GameEntity& entity) override;
  void Hide(GameEntity& entity) override;
  void OnPlantReadyToCollect(GameEntity& entity) override;
  void OnPlantProducing(GameEntity& entity, float time, float currentTime) override;

 private:
  void ShowSeed(GameEntity& entity, bool rainTrail, bool luckyTrail);
  Routine Drop(GameEntityRef entity);
  Routine MoveSeed(GameEntityRef entity);
  void Land();
  void AnimateScale(const Curve& curve);
  Routine FollowCurve(Curve curve);

  Ref<Object> seed_, goldenSeed_, seedTrail_, luckySeedTrail_;
  Ref<Object> ground_, growing_, ready_;
  Ref<Object> goldenSeedGlow_, goldenSparkles_;
  Ref<SpriteRenderer> groundSprite_, plantSprite_;
  Curve spawnCurve_, readyCurve_;
  Vec3 startScale_, endScale_;
  int seedOrder_ = 0;  // the seed's own, whenever it is not carried from a bird

  Subscription ripening_, growth_;
  RoutineHandle scaling_;
};

}  // namespace kivo
