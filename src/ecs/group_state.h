// The context's side of a group: its members, and the collectors and indexes that follow them.
#pragma once

#include <vector>

#include "core/ref.h"
#include "ecs/collector.h"
#include "ecs/entity_set.h"
#include "ecs/matcher.h"

namespace kivo {

// Told of a change from inside the operation that makes it, so it must not change entities itself.
class GroupObserver {
 public:
  virtual void OnGroupChanged(Entity& entity, GroupChange change) = 0;

 protected:
  ~GroupObserver() = default;
};

struct GroupState : Tracked {
  struct Tap {
    Collector* collector;
    GroupEvent event;
  };

  ComponentFilter filter;
  EntitySet members;
  std::vector<Tap> collectors;
  std::vector<GroupObserver*> observers;
};

}  // namespace kivo
