// Ends the frame for components that are meant to last only that long.
#pragma once

#include <span>
#include <string_view>

#include "ecs/context.h"
#include "ecs/system.h"

namespace kivo {

enum class CleanupAction { RemoveComponent, DestroyEntity };

struct CleanupRule {
  std::string_view name;
  int component;
  CleanupAction action;
};

class CleanupSystem final : public System {
 public:
  CleanupSystem(Context& context, const CleanupRule& rule);

  std::string_view Name() const { return rule_.name; }
  void Cleanup() override;

 private:
  const CleanupRule& rule_;
  const Group<Entity> holders_;
};

// The cleanup systems of a context, in the order of its table.
class CleanupSystems : public Feature {
 protected:
  CleanupSystems(Context& context, std::span<const CleanupRule> rules);
};

}  // namespace kivo
