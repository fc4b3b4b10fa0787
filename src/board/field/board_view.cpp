/*
 * Keeps the soil, its highlight, the particles and the fences matched to the board's size. Show
 * subscribes and then sets everything from the current state, while later changes come in through
 * the listeners. A new size either runs through GrowTo, which tweens the soil in a routine while
 * the fences slide, or is set at once by SetSize. Both share currentAnimation_ and stop it first.
 */
#include "board/field/board_view.h"

#include <algorithm>

#include "board/field/plot_background_controller.h"
#include "board/plants/plant_extensions.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/object/object.h"
#include "engine/object/references.h"
#include "engine/object/time.h"

namespace kivo {
namespace {

constexpr float kHighlightScale = 1.18f;

// Half a unit of soil lies all around the places where a plant can stand.
Vec2 SoilSize(Vec2 boardSize) { return 2.0f * boardSize + 1.0f; }

}  // namespace

void BoardView::Describe(Class<BoardView>& c) {
  c.Field("spriteRenderer", &BoardView::spriteRenderer_);
  c.Field("curve", &BoardView::curve_);
  c.Field("upgradeAnimation", &BoardView::upgradeAnimation_);
  c.Field("luckySeedHighlight", &BoardView::luckySeedHighlight_);
  c.Field("luckySeedVfx", &BoardView::luckySeedVfx_);
  c.Field("backgrounds", &BoardView::backgrounds_);
}

void BoardView::Show() {
  GameElementViewController::Show();
  Hold(gameEntity_->SubscribeBoard(this));
  Hold(MetaCtx().plotEntity()->SubscribeLevel(this));
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyLuckySeedListener(this);

  // Loading shows the plot as already settled, so this takes the branch where fences and flowers
  // stand at once.
  SetBackground(false);
  SetSize(gameEntity_->board().size);
  ShowLuckySeed(PlantExtensions::IsLuckySeedActive());
}

void BoardView::DeregisterListeners(GameEntity& entity) {
  // This listener sits on a meta entity of the view's own, not on the game entity passed to the
  // base class, so it is let go here.
  metaListener_.Reset();
  GameElementViewController::DeregisterListeners(entity);
}

// Loading announces the level too. Taking that for a move would leave the fences waiting to spring up.
void BoardView::OnLevel(MetaEntity&, int) {
  // With three backgrounds, going from level 3 to 4 keeps the third one active, so nothing is
  // switched or replayed.
  if (!CurrentBackground().Owner().IsActive()) SetBackground(true);
}

void BoardView::OnAnyLuckySeed(MetaEntity&, float, BoosterState state) { ShowLuckySeed(state == BoosterState::ACTIVE); }

void BoardView::PlayAnimationManually(Vec2 size) {
  GrowTo(size);
  upgradeAnimation_->Restart("BoardExpandBounce");
}

void BoardView::SetSize(Vec2 size) {
  // A routine still running would overwrite this size on its next frame.
  currentAnimation_.Stop();
  // A board size of (2, 3) gives soil 5 wide and 7 high.
  SetSoilSize(SoilSize(size));
  CurrentBackground().SetFence(size);
}

void BoardView::PlayPlotUpgradeAnimation() { CurrentBackground().PlayPlotUpgradeAnimation(); }

PlotBackgroundController& BoardView::CurrentBackground() const {
  // Levels count from 1 and the list from 0. With three backgrounds, level 2 takes index 1, and
  // level 5 is cut to 3 and takes index 2.
  const int level = std::min(MetaCtx().plotEntity()->level().value, static_cast<int>(backgrounds_.size()));
  return *At(backgrounds_, level - 1, "The board's list of backgrounds");
}

void BoardView::SetBackground(bool isLevelUp) {
  PlotBackgroundController& current = CurrentBackground();
  for (const auto& background : backgrounds_) background->Owner().SetActive(background.Get() == &current);
  current.SetFence(gameEntity_->board().size);
  if (isLevelUp) {
    current.AfterPlotUpgrade();
  } else {
    current.AfterSessionStart();
  }
}

void BoardView::AnimateBackgrounds() { CurrentBackground().AnimateFence(gameEntity_->board().size, curve_.Duration()); }

void BoardView::GrowTo(Vec2 size) {
  currentAnimation_.Stop();
  currentAnimation_ = StartRoutine(TweenSize(SoilSize(size)));
  AnimateBackgrounds();
}

Routine BoardView::TweenSize(Vec2 newSize) {
  // Starting from the size on show lets a growth that was cut short go on without a jump.
  const Vec2 start = spriteRenderer_->Size();
  for (float time = 0; time < curve_.Duration();) {
    time += Time::Delta();
    // Unclamped, so a curve that rises above 1 can swell the soil past its new size and let it
    // settle back.
    SetSoilSize(LerpUnclamped(start, newSize, curve_.Evaluate(time)));
    co_await NextFrame();
  }
  // The last step can land beyond the curve's end: at 0.2 a frame, a duration of 0.5 is sampled at
  // 0.2, 0.4 and 0.6. This sets the exact size, also when the duration is zero.
  SetSoilSize(newSize);
}

void BoardView::SetSoilSize(Vec2 soilSize) {
  spriteRenderer_->SetSize(soilSize);
  luckySeedHighlight_->SetSize(soilSize * kHighlightScale);
  for (ParticleSystem* effect : luckySeedVfx_->Owner().FindAllInChildren<ParticleSystem>())
    effect->SetShapeSize(soilSize);
}

void BoardView::ShowLuckySeed(bool active) {
  luckySeedHighlight_->Owner().SetActive(active);
  luckySeedVfx_->Owner().SetActive(active);
}

}  // namespace kivo
