/*
 * Shows the finger's trail with its tool, and the pick-ups on the board. The views extend the base
 * view's steps and then react to their entity: position and dragging steer the trail and the tool,
 * while the move component decides whether a pick-up's collider is on.
 */
#include "board/collect/collect_views.h"

#include "board/field/board_extensions.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/trail_renderer.h"
#include "engine/input/circle_collider.h"
#include "engine/motion/animator.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/view/sprite_loader.h"

namespace kivo {

void FingerTrailView::Describe(Class<FingerTrailView>& c) {
  c.Field("toolSprite", &FingerTrailView::toolSprite_);
  c.Field("trailRenderer", &FingerTrailView::trailRenderer_);
}

void FingerTrailView::Show() {
  GameElementViewController::Show();
  // Stays hidden until OnFinger finds the finger dragging near the board.
  toolSprite_->Owner().SetActive(false);
  toolSprite_->SetSprite(SpriteLoader::GetSprite("Sickles#" + gameEntity_->visual().path));
}

void FingerTrailView::RegisterListeners(GameEntity& entity) {
  GameElementViewController::RegisterListeners(entity);
  Hold(entity.SubscribeFinger(this));
}

void FingerTrailView::OnPosition(GameEntity& entity, Vec3 value) {
  constexpr float kLongestStroke = 3;
  // Switching the trail off and on forgets it, so a jump draws no streak.
  if (glm::distance(value, Owner().LocalPosition()) > kLongestStroke) trailRenderer_->SetEnabled(false);
  // Moves the view between the switching off above and OnFinger below, which may switch the trail
  // on again.
  GameElementViewController::OnPosition(entity, value);
  OnFinger(entity, entity.finger().dragging);
}

void FingerTrailView::OnFinger(GameEntity& entity, bool dragging) {
  const bool isCutting = IsInFram(entity.position().value, dragging);
  toolSprite_->Owner().SetActive(isCutting);
  // If the finger goes down before the view has caught up with the entity, the trail waits, so no
  // line is drawn from the old place. Depth is left out of the comparison.
  trailRenderer_->SetEnabled(dragging && Vec2(Owner().LocalPosition()) == Vec2(entity.position().value));
}

bool FingerTrailView::IsInFram(Vec2 pos, bool dragging) {
  if (!dragging || !GameCtx().hasBoard()) return false;
  // The size is half the board's, so this is the distance past the edge, negative inside. With a
  // half width of 3, a finger 3.5 from the centre is 0.5 beyond and counts; at 4.2 it is 1.2
  // beyond and does not.
  const Vec2 beyond = glm::abs(pos - BoardGameContextExtensions::BoardRect().Center()) - GameCtx().board().size;
  return beyond.x < 1 && beyond.y < 1;
}

void PickUpViewController::Describe(Class<PickUpViewController>& c) {
  c.Field("animator", &PickUpViewController::animator_);
  c.Field("collider", &PickUpViewController::collider_);
}

void PickUpViewController::Show() {
  GameElementViewController::Show();
  if (animator_) animator_->Play("ItemJump");
}

void PickUpViewController::RegisterListeners(GameEntity& entity) {
  GameElementViewController::RegisterListeners(entity);
  Hold(entity.SubscribeMove(this));
  Hold(entity.SubscribeMoveRemoved(this));
  // Sets the collider for the present state, since the events tell only of later changes.
  UpdateCollider(entity);
}

void PickUpViewController::UpdateCollider(GameEntity& entity) { collider_->SetEnabled(!entity.hasMove()); }

void ProductViewController::Describe(Class<ProductViewController>& c) {
  c.Base<PickUpViewController>();
  c.Field("renderer", &ProductViewController::renderer_);
}

void ProductViewController::Show() {
  // The picture is in place before the base's Show starts the hop.
  renderer_->SetSprite(SpriteLoader::GetSprite(ConfigManager::GetConfig(*gameEntity_)->info().image));
  PickUpViewController::Show();
}

}  // namespace kivo
