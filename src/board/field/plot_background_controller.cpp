/*
 * Places or slides the fences just outside the board's edges and runs the clips of the fences and
 * flowers. The three methods that show a plot's state differ only in clip and speed, and meet in
 * Play. Parts that aren't set are skipped.
 */
#include "board/field/plot_background_controller.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/object/object.h"
#include "engine/object/references.h"

namespace kivo {
namespace {

// With a half height of 3 the top fence stands at 3.9 and the bottom one at -3.8.
Vec2 TopFencePosition(Vec2 size) { return {0, size.y + 0.9f}; }
Vec2 BottomFencePosition(Vec2 size) { return {0, -0.8f - size.y}; }

void Start(const Ref<Animator>& animator, const std::string& clip, float speed) {
  if (!animator) return;
  // Set on every start, because a speed of 0 left by AfterPlotUpgrade would otherwise freeze the
  // next clip.
  animator->SetSpeed(speed);
  animator->Restart(clip);
}

}  // namespace

void PlotBackgroundController::Describe(Class<PlotBackgroundController>& c) {
  c.Field("fenceAnimator", &PlotBackgroundController::fenceAnimator_);
  c.Field("flowerAnimators", &PlotBackgroundController::flowerAnimators_);
  c.Field("topFence", &PlotBackgroundController::topFence_);
  c.Field("bottomFence", &PlotBackgroundController::bottomFence_);
}

void PlotBackgroundController::SetFence(Vec2 size) {
  if (!topFence_ || !bottomFence_) return;
  // A slide still under way would carry the fence off the position set below.
  Tweens::KillAll(*topFence_);
  Tweens::KillAll(*bottomFence_);
  topFence_->SetLocalPosition(TopFencePosition(size));
  bottomFence_->SetLocalPosition(BottomFencePosition(size));
}

void PlotBackgroundController::AnimateFence(Vec2 size, float duration) {
  if (!topFence_ || !bottomFence_) return;
  Tweens::LocalMove(*topFence_, TopFencePosition(size), duration);
  Tweens::LocalMove(*bottomFence_, BottomFencePosition(size), duration);
}

void PlotBackgroundController::AfterSessionStart() { Play("FenceUnlocked", "FlowersUnlocked", 1); }
// At speed 0 the clip is held at its start, until PlayPlotUpgradeAnimation restarts the same clip
// at speed 1.
void PlotBackgroundController::AfterPlotUpgrade() { Play("FenceUnlock", "FlowersUnlock", 0); }
void PlotBackgroundController::PlayPlotUpgradeAnimation() { Play("FenceUnlock", "FlowersUnlock", 1); }

void PlotBackgroundController::Play(const std::string& fenceClip, const std::string& flowerClip, float speed) {
  Start(fenceAnimator_, fenceClip, speed);
  for (const Ref<Animator>& flower : flowerAnimators_) Start(flower, flowerClip, speed);
}

}  // namespace kivo
