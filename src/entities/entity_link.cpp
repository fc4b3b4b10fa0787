/*
 * Keeps the entity reference in a component on the object, and finds it again from the object or
 * from below it in the hierarchy.
 */
#include "entities/entity_link.h"

#include "ecs/errors.h"
#include "engine/object/object.h"
#include "entities/game_entity.h"

namespace kivo {
namespace {

GameEntityRef GameEntityAt(const EntityLink* link) {
  // No link, an empty link and an entity of another kind all give an empty result.
  return link != nullptr ? dynamic_cast<GameEntity*>(link->LinkedEntity().Get()) : nullptr;
}

}  // namespace

void EntityLink::Link(Object& object, Entity& entity) {
  EntityLink& link = object.GetOrAdd<EntityLink>();
  // Checked before the assignment, so a failed call leaves the earlier link intact.
  if (link.entity_) throw EntityError("{} is already linked to {}", object.Path(), link.entity_->ToString());
  link.entity_ = entity;
}

void EntityLink::Unlink(Object& object) {
  // The component stays, ready for the next Link.
  if (EntityLink* link = object.Find<EntityLink>()) link->entity_ = nullptr;
}

GameEntityRef EntityLink::GameEntityOf(const Object& object) { return GameEntityAt(object.Find<EntityLink>()); }

GameEntityRef EntityLink::GameEntityInParents(const Object& object) {
  return GameEntityAt(object.FindInParents<EntityLink>());
}

}  // namespace kivo
