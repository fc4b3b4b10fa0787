/*
 * Walks an object tree, inactive parts included, and hands its behaviours their game entities.
 */
#include "services/game/entity_behaviour.h"

#include "engine/object/object.h"
#include "entities/contexts.h"

namespace kivo {

void InitializeEntityBehaviours(Object& root) {
  const Object* served = nullptr;
  GameEntityRef entity;
  for (IEntityBehaviour* behaviour : root.FindAllInChildren<IEntityBehaviour>(Include::Inactive)) {
    const Object* owner = &dynamic_cast<Component&>(*behaviour).Owner();
    // Relies on the behaviours of one object coming in a row: owners A, A, B make two entities.
    if (std::exchange(served, owner) != owner) entity = GameCtx().CreateEntity();
    behaviour->Initialize(entity);
  }
}

}  // namespace kivo
