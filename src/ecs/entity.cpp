/*
 * Implements the changes an entity makes to itself. Each one checks that the entity is enabled or
 * has the component, updates the mask, and only then tells the context, which judges groups by the
 * new mask. Adding takes two steps: BeginAdd supplies an instance to fill, and FinishAdd makes it
 * count.
 */
#include "ecs/entity.h"

#include <fmt/format.h>

#include "core/json.h"
#include "core/scope_exit.h"
#include "ecs/context.h"
#include "ecs/entity_blocks.h"
#include "ecs/errors.h"

namespace kivo {

void Entity::Destroy() {
  if (!enabled_) throw DisabledEntityError("Cannot destroy {}: it is already destroyed", ToString());
  // Everything goes at once, so that the entity never passes through a group on its way out.
  const ComponentMask held = std::exchange(components_, {});
  // Disabled before anyone is told, so an observer that tries to add a component gets an
  // exception.
  enabled_ = false;
  // A guard, because OnDestroyed may throw an observer's error and the handles must be let go of
  // even then.
  const ScopeExit letGo([&] {
    info_->holdingEntities.ForEach([&](int index) {
      if (held.Has(index)) LetGoOfEntities(index);
    });
  });
  OwnContext().OnDestroyed(*this, held);
}

void Entity::RemoveComponent(int index) {
  RequireEnabled("remove", index);
  if (!HasComponent(index)) ThrowMissing(index);
  components_.Clear(index);
  // Most kinds hold no entity, and their removal, a frequent change, needs no guard.
  if (!info_->holdingEntities.Has(index)) return OwnContext().OnAddedOrRemoved(*this, index);
  const ScopeExit letGo([&] { LetGoOfEntities(index); });
  OwnContext().OnAddedOrRemoved(*this, index);
}

// After the change has been announced, since indexes and observers may still look at the removed values.
void Entity::LetGoOfEntities(int index) { info_->kinds[index].ops->letGo(storage_->stores_[index].At(id_)); }

std::vector<int> Entity::ComponentIndices() const {
  std::vector<int> indices;
  components_.ForEach([&](int index) { indices.push_back(index); });
  return indices;
}

std::string_view Entity::ComponentName(int index) const { return info_->kinds[index].name; }

Json Entity::ComponentToJson(int index) const {
  if (!HasComponent(index)) ThrowMissing(index);
  const ComponentOps* ops = info_->kinds[index].ops;
  // A flag has no instance to write, so it becomes a plain JSON object, which AddComponentFromJson
  // accepts back.
  return ops != nullptr ? ops->write(storage_->stores_[index].At(id_)) : Json::Object();
}

void Entity::AddComponentFromJson(int index, const Json& json) {
  // The mask is untouched until FinishAdd, so a throw while reading leaves the entity without the
  // component. For a flag the pointer is null and the contents of the JSON are ignored.
  void* component = BeginAdd(index);
  if (!json.IsObject()) throw Error("{} of {} must be a JSON object", ComponentName(index), ToString());
  if (component != nullptr) info_->kinds[index].ops->read(json, component);
  FinishAdd(index);
}

std::string Entity::ToString() const {
  std::string names;
  components_.ForEach([&](int index) { names.append(names.empty() ? "" : ", ").append(ComponentName(index)); });
  return fmt::format("{} entity {} ({})", info_->name, creationIndex_, enabled_ ? names : "destroyed");
}

void Entity::SetFlag(int index, bool value) {
  // Setting the value it already has announces nothing, and clearing a flag on a destroyed entity
  // does not throw.
  if (HasComponent(index) == value) return;
  if (!value) return RemoveComponent(index);
  RequireEnabled("add", index);
  FinishAdd(index);
}

void Entity::NotifyChanged(int index) {
  if (!HasComponent(index)) ThrowMissing(index);
  NotifyReplaced(index);
}

void Entity::NotifyReplaced(int index) { OwnContext().OnReplaced(*this, index); }

// Valid only while the context lives: its destructor sets storage_ to null and disables the
// entity, so RequireEnabled also protects this cast.
Context& Entity::OwnContext() const { return static_cast<Context&>(*storage_); }

void* Entity::BeginAdd(int index) {
  RequireEnabled("add", index);
  if (HasComponent(index)) {
    throw DuplicateComponentError("{} already has {}: test for it first, or replace it", ToString(),
                                  ComponentName(index));
  }
  // Null tells the caller that the kind is a flag.
  return info_->withInstances.Has(index) ? storage_->stores_[index].Make(id_) : nullptr;
}

void Entity::FinishAdd(int index) {
  components_.Set(index);
  OwnContext().OnAddedOrRemoved(*this, index);
}

void Entity::RequireEnabled(std::string_view verb, int index) const {
  if (!enabled_) throw DisabledEntityError("Cannot {} {} on {}", verb, ComponentName(index), ToString());
}

void Entity::ThrowMissing(int index) const {
  throw MissingComponentError("{} has no {}", ToString(), ComponentName(index));
}

void Entity::Recycle() {
  // Reached when the last hold goes.
  if (storage_ != nullptr) {
    OwnContext().Recycle(*this);
  } else {
    EntityBlocks::Free(*this);
  }
}

}  // namespace kivo
