// Gathers the entities that join or leave groups, each once and in order, until somebody takes them.
#pragma once

#include <vector>

#include "core/ref.h"
#include "ecs/entity_set.h"
#include "ecs/matcher.h"

namespace kivo {

class Context;
struct GroupState;

enum class GroupChange { Joined, Replaced, Left };

// It is active from its construction, and retains what it has collected.
class Collector {
 public:
  Collector() = default;
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  ~Collector();

  void Watch(Context& context, const ComponentFilter& filter, GroupEvent event);

  void Activate() { active_ = true; }
  // Stops collecting and drops what was collected.
  void Deactivate();
  void Clear();

  bool Empty() const { return collected_.Count() == 0; }
  // Hands over what was collected and starts afresh.
  EntitySnapshot Take() { return collected_.Drain(); }

  // Called by the context for each change to a watched group: a replacement counts as joining.
  void Collect(Entity& entity, GroupChange change, GroupEvent event) {
    const GroupEvent opposite = change == GroupChange::Left ? GroupEvent::Added : GroupEvent::Removed;
    if (active_ && event != opposite && collected_.Add(entity)) entity.Retain();
  }

 private:
  std::vector<Ref<GroupState>> watched_;
  EntitySet collected_;
  bool active_ = true;
};

}  // namespace kivo
