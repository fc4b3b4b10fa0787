// Records on an engine object the entity that it shows, so that a touched collider leads to its entity.
#pragma once

#include "engine/object/component.h"
#include "entities/fwd.h"

namespace kivo {

// The link holds its entity, destroyed or not, until it is unlinked or the object goes.
class EntityLink final : public Component {
 public:
  // Throws when the object is still linked: a pooled view must be unlinked before it is used again.
  static void Link(Object& object, Entity& entity);
  // Does nothing for an object that is not linked.
  static void Unlink(Object& object);

  // The game entity of the object itself; empty when it has none.
  static GameEntityRef GameEntityOf(const Object& object);
  // The same for the nearest link on the object or one of its ancestors.
  static GameEntityRef GameEntityInParents(const Object& object);

  const EntityRef<Entity>& LinkedEntity() const { return entity_; }

 private:
  EntityRef<Entity> entity_;
};

}  // namespace kivo
