/*
 * Links an object to an entity, looks the entity up from the object and from a child, and unlinks
 * it again.
 */
#include "entities/entity_link.h"

#include <gtest/gtest.h>

#include "ecs/errors.h"
#include "engine/object/engine.h"
#include "engine/object/object.h"
#include "entities/contexts.h"

namespace kivo {
namespace {

TEST(EntityLinkTest, AColliderLeadsToTheEntityOfItsViewUntilThatIsUnlinked) {
  const Engine engine;
  Object& view = Object::Create("View");
  const Object& collider = Object::Create("Collider", &view);
  GameEntity& plant = GameCtx().CreateEntity();

  EntityLink::Link(view, plant);
  EXPECT_TRUE(EntityLink::GameEntityInParents(collider) == plant);
  EXPECT_FALSE(EntityLink::GameEntityOf(collider));
  // A linked object takes no second link, not even to the same entity, until it is unlinked.
  EXPECT_THROW(EntityLink::Link(view, plant), EntityError);

  EntityLink::Unlink(view);
  EXPECT_FALSE(EntityLink::GameEntityOf(view));
  // An entity of the other context may be linked, but GameEntityOf doesn't return it.
  EntityLink::Link(view, MetaCtx().CreateEntity());
  EXPECT_FALSE(EntityLink::GameEntityOf(view));
}

}  // namespace
}  // namespace kivo
