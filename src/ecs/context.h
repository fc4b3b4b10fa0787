// A context owns entities of one type, and keeps the groups and indexes over them current.
#pragma once

#include <exception>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "ecs/entity_blocks.h"
#include "ecs/group.h"
#include "ecs/matcher.h"

namespace kivo {

class EntityIndex;
struct GroupState;
enum class GroupChange;

class Context : public ComponentStorage {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  std::string_view Name() const { return info_.name; }
  const ContextInfo& Info() const { return info_; }
  int TotalComponents() const { return static_cast<int>(info_.kinds.size()); }
  std::string_view ComponentName(int index) const { return info_.kinds[static_cast<std::size_t>(index)].name; }
  // -1 when the context has no component of that name.
  int GetComponentIndex(std::string_view name) const;

  int Count() const { return static_cast<int>(alive_.Count()); }
  Entity& CreateEntity();
  // All entities, in the order of their creation.
  Group<Entity> GetEntities() const { return Group<Entity>(alive_); }
  void DestroyAllEntities();
  // Destroys all entities and counts creation indices from 0 again. Groups and indexes stay.
  void Reset();

  GroupState& GetGroupState(const ComponentFilter& filter);

  void AddEntityIndex(std::unique_ptr<EntityIndex> index);
  EntityIndex& GetEntityIndex(std::string_view name) const;

 protected:
  Context(const ContextInfo& info, Entity* (*makeEntity)(void* place));
  ~Context();

  const EntitySet& Alive() const { return alive_; }
  const EntitySet& Members(const ComponentFilter& filter);

  // For the accessors of unique components. Only these check that there is at most one holder.
  Entity* FindUnique(int index);
  Entity& GetUnique(int index);
  Entity& CreateUnique(int index);
  Entity& GetOrCreateUnique(int index);
  void SetUniqueFlag(int index, bool value);

 private:
  friend class Entity;

  struct KindState {
    std::vector<GroupState*> groups;  // Those whose matcher mentions the kind.
    const EntitySet* holders = nullptr;
  };

  Entity* TakeFreeEntity();
  Entity& AllocateEntity();
  void Recycle(Entity& entity);
  void GrowRestingRing();

  void OnAddedOrRemoved(Entity& entity, int index);
  void OnReplaced(Entity& entity, int index);
  void OnDestroyed(Entity& entity, const ComponentMask& held);
  [[gnu::always_inline]] inline void Notify(const GroupState& group, Entity& entity, GroupChange change);
  [[gnu::noinline]] void NotifyObservers(const GroupState& group, Entity& entity, GroupChange change);
  void RethrowObserverError();

  const ContextInfo& info_;
  Entity* (*makeEntity_)(void* place);
  EntityBlocks blocks_;
  std::vector<KindState> kinds_;
  std::vector<std::unique_ptr<GroupState>> groups_;
  std::vector<std::unique_ptr<EntityIndex>> indexes_;
  std::exception_ptr observerError_;

  std::vector<Entity*> allocated_;
  EntitySet alive_;
  // Free entities, a ring of them: the oldest stands at `firstResting_`.
  std::vector<Entity*> resting_;
  std::size_t firstResting_ = 0;
  std::size_t restingCount_ = 0;
  int nextCreationIndex_ = 0;
};

template <class E>
class ContextOf : public Context {
 public:
  using EntityType = E;

  E& CreateEntity() { return static_cast<E&>(Context::CreateEntity()); }
  Group<E> GetEntities() const { return Group<E>(Alive()); }
  Group<E> GetGroup(const Matcher<E>& matcher) { return Group<E>(Members(matcher.Filter())); }

 protected:
  explicit ContextOf(const ContextInfo& info) : Context(info, [](void* place) -> Entity* { return new (place) E(); }) {
    static_assert(sizeof(E) == sizeof(Entity), "an entity's class adds no data, or it would not fit its place");
  }
  ~ContextOf() = default;
};

}  // namespace kivo
