/*
 * Ties a collector to the groups it watches and unties it again when it is destroyed.
 */
#include "ecs/collector.h"

#include <algorithm>

#include "ecs/context.h"
#include "ecs/group_state.h"

namespace kivo {

Collector::~Collector() {
  Clear();
  for (const Ref<GroupState>& group : watched_) {
    // Taps hold a bare pointer to this collector, so none may stay behind in a group.
    if (group) std::erase_if(group->collectors, [this](const GroupState::Tap& tap) { return tap.collector == this; });
  }
}

void Collector::Watch(Context& context, const ComponentFilter& filter, GroupEvent event) {
  GroupState& group = context.GetGroupState(filter);
  group.collectors.push_back({this, event});
  watched_.emplace_back(group);
}

void Collector::Deactivate() {
  active_ = false;
  Clear();
}

void Collector::Clear() {
  if (!Empty()) Take();
}

}  // namespace kivo
