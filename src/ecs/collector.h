// Gathers the entities that join or leave groups, each once and in order, until somebody takes them.
#pragma once

#include <memory>
#include <vector>

#include "ecs/entity_set.h"
#include "ecs/matcher.h"

namespace kivo {

class Context;

// It is active from its construction, and retains what it has collected.
class Collector {
 public:
  Collector();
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

 private:
  class Watcher;

  std::vector<std::unique_ptr<Watcher>> watchers_;
  EntitySet collected_;
  bool active_ = true;
};

}  // namespace kivo
