// Shows the board: the soil, which grows with the player's level, the scenery of the current plot, and the glow of the
// lucky-seed booster. Every `size` here is the board's: half its width and height.
#pragma once

#include "board/views/game_element_view_controller.h"
#include "engine/motion/curve.h"
#include "entities/contexts.h"

namespace kivo {

class Animator;
class ParticleSystem;
class PlotBackgroundController;
class SpriteRenderer;

class BoardView final : public GameElementViewController,
                        public IBoardListener,
                        public ILevelListener,
                        public IAnyLuckySeedListener {
 public:
  static void Describe(Class<BoardView>& c);

  void Show() override;
  void DeregisterListeners(GameEntity& entity) override;

  void OnBoard(GameEntity&, Vec2 size) override { GrowTo(size); }
  void OnLevel(MetaEntity&, int) override;
  void OnAnyLuckySeed(MetaEntity&, float, BoosterState state) override;

  // A level-up shows the growth again once its popup has closed: SetSize with the old size, then this with the new.
  void PlayAnimationManually(Vec2 size);
  void SetSize(Vec2 size);
  void PlayPlotUpgradeAnimation();

 private:
  PlotBackgroundController& CurrentBackground() const;
  void SetBackground(bool isLevelUp);
  void AnimateBackgrounds();
  void GrowTo(Vec2 size);
  Routine TweenSize(Vec2 newSize);
  void SetSoilSize(Vec2 soilSize);
  void ShowLuckySeed(bool active);

  Ref<SpriteRenderer> spriteRenderer_;
  Curve curve_;
  Ref<Animator> upgradeAnimation_;
  Ref<SpriteRenderer> luckySeedHighlight_;
  Ref<ParticleSystem> luckySeedVfx_;
  std::vector<Ref<PlotBackgroundController>> backgrounds_;  // by plot level; the last serves all further levels

  RoutineHandle currentAnimation_;
  ScopedEntity<MetaEntity> metaListener_;
};

}  // namespace kivo
