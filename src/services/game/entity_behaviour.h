// Components of views and scenes that want a game entity of their own.
#pragma once

#include "entities/fwd.h"

namespace kivo {

class Object;

class IEntityBehaviour {
 public:
  virtual void Initialize(GameEntity& entity) = 0;

 protected:
  ~IEntityBehaviour() = default;
};

// Makes one entity for each object of the tree that has such components, depth first.
void InitializeEntityBehaviours(Object& root);

}  // namespace kivo
