/*
 * Turns each rule into a system that destroys the holders of its component, or strips the
 * component from them.
 */
#include "ecs/cleanup_system.h"

#include "ecs/group_state.h"

namespace kivo {

// Keeps a reference to the rule, which must therefore outlive the system.
CleanupSystem::CleanupSystem(Context& context, const CleanupRule& rule)
    : rule_(rule), holders_(context.GetGroupState(Matcher<Entity>(rule.component).Filter()).members) {}

void CleanupSystem::Cleanup() {
  for (Entity& entity : holders_.Snapshot()) {
    if (rule_.action == CleanupAction::DestroyEntity) {
      entity.Destroy();
    } else {
      entity.RemoveComponent(rule_.component);
    }
  }
}

CleanupSystems::CleanupSystems(Context& context, std::span<const CleanupRule> rules) {
  for (const CleanupRule& rule : rules) Add<CleanupSystem>(context, rule);
}

}  // namespace kivo
