/*
 * Mirrors an entity's position, scale and rotation onto the object that shows it, and hands the
 * view back to the view service when it is hidden. The subscriptions and the entity reference last
 * from RegisterListeners to DeregisterListeners, and without the reference Hide does nothing.
 */
#include "board/views/game_element_view_controller.h"

#include "engine/object/object.h"
#include "entities/contexts.h"
#include "entities/entity_link.h"
#include "frame/services/game_services.h"
#include "services/game/view_service.h"

namespace kivo {

void GameElementViewController::Show() {
  // Needs Link first: an object with no entity isn't activated.
  if (EntityLink::GameEntityOf(Owner())) ViewController::Show();
}

void GameElementViewController::Hide() {
  if (const GameEntityRef entity = gameEntity_) GameServices::View().ReturnView(*entity);
}

void GameElementViewController::RegisterListeners(GameEntity& entity) {
  gameEntity_ = entity;
  Hold(entity.SubscribePosition(this));
  Hold(entity.SubscribeScale(this));
  Hold(entity.SubscribeRotation(this));
  Hold(entity.SubscribeDestroyed(this));
  Hold(entity.SubscribeDestroyView(this));
  // A pooled object may still stand where its last entity left it, so present values are applied
  // without waiting for a change.
  if (entity.hasPosition()) OnPosition(entity, entity.position().value);
  if (entity.hasScale()) OnScale(entity, entity.scale().value);
  if (entity.hasRotation()) OnRotation(entity, entity.rotation().value);
}

void GameElementViewController::DeregisterListeners(GameEntity&) {
  subscriptions_.clear();
  gameEntity_ = {};
}

void GameElementViewController::OnPosition(GameEntity&, Vec3 value) { Owner().SetLocalPosition(value); }
void GameElementViewController::OnScale(GameEntity&, Vec3 value) { Owner().SetLocalScale(value); }
void GameElementViewController::OnRotation(GameEntity&, Vec3 value) { Owner().SetLocalRotation(value.z); }

}  // namespace kivo
