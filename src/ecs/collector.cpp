#include "ecs/collector.h"

#include "ecs/context.h"
#include "ecs/group_state.h"

namespace kivo {

class Collector::Watcher final : public GroupObserver {
 public:
  Watcher(Collector& collector, GroupState& group, GroupEvent event)
      : collector_(collector), group_(&group), event_(event) {
    group.observers.push_back(this);
  }

  ~Watcher() {
    if (group_) std::erase(group_->observers, this);
  }

  void OnGroupChanged(Entity& entity, GroupChange change) override {
    const GroupEvent opposite = change == GroupChange::Left ? GroupEvent::Added : GroupEvent::Removed;
    if (collector_.active_ && event_ != opposite && collector_.collected_.Add(entity)) entity.Retain();
  }

 private:
  Collector& collector_;
  Ref<GroupState> group_;
  GroupEvent event_;
};

Collector::Collector() = default;

Collector::~Collector() { Clear(); }

void Collector::Watch(Context& context, const ComponentFilter& filter, GroupEvent event) {
  watchers_.push_back(std::make_unique<Watcher>(*this, context.GetGroupState(filter), event));
}

void Collector::Deactivate() {
  active_ = false;
  Clear();
}

void Collector::Clear() {
  if (!Empty()) Take();
}

}  // namespace kivo
