/*
 * Creates and recycles entities, and carries announced component changes to the groups concerned.
 * An entity first changes its own mask and then calls in here; the groups listed under the changed
 * kind test the new mask, update their members and tell collectors first, observers after.
 * Observer errors are parked until the round is done and then thrown to the caller. A destroyed
 * entity loses the context's hold and, once nobody else holds it, waits in a ring from which
 * CreateEntity takes the oldest.
 */
#include "ecs/context.h"

#include <algorithm>
#include <cctype>

#include "ecs/entity_index.h"
#include "ecs/errors.h"
#include "ecs/group_state.h"

namespace kivo {
namespace {

// Free entities are reused oldest first, and only beyond this many. A plain reference that is still in
// scope just after Destroy() therefore sees a disabled entity, not the next one created.
constexpr int kRestingEntities = 64;

// Excluded kinds count too, since gaining or losing one can move an entity out of a group or into
// it.
ComponentMask MentionedKinds(const ComponentFilter& filter) {
  ComponentMask kinds = filter.allOf;
  for (const ComponentMask& part : {filter.anyOf, filter.noneOf}) part.ForEach([&](int index) { kinds.Set(index); });
  return kinds;
}

}  // namespace

Context::Context(const ContextInfo& info, Entity* (*makeEntity)(void* place))
    : info_(info), makeEntity_(makeEntity), kinds_(info.kinds.size()) {
  if (TotalComponents() > ComponentMask::kCapacity) {
    throw EntityError("The context {} has more than {} kinds of component", Name(), ComponentMask::kCapacity);
  }
  stores_.reserve(info.kinds.size());
  for (const ComponentKind& kind : info.kinds) stores_.emplace_back(kind.ops);
}

Context::~Context() {
  // Components hold handles to entities, so no entity may go before the last component has.
  for (Entity* entity : allocated_) {
    // A live entity still has the hold from CreateEntity; the others get one here. With at least
    // one hold each, none can reach zero while the stores are cleared, and the last loop gives
    // that hold back.
    if (!entity->enabled_) entity->Retain();
    entity->enabled_ = false;
    entity->components_ = {};
    // Without storage, the last Release frees the entity instead of queueing it in a context that
    // is gone.
    entity->storage_ = nullptr;
  }
  stores_.clear();
  for (Entity* entity : allocated_) entity->Release();
}

int Context::GetComponentIndex(std::string_view name) const {
  const auto kind = std::ranges::find(info_.kinds, name, &ComponentKind::name);
  return kind == info_.kinds.end() ? -1 : static_cast<int>(kind - info_.kinds.begin());
}

Entity& Context::CreateEntity() {
  Entity* recycled = TakeFreeEntity();
  Entity& entity = recycled != nullptr ? *recycled : AllocateEntity();
  entity.creationIndex_ = nextCreationIndex_++;
  entity.enabled_ = true;
  // The context's own hold, given back in OnDestroyed.
  entity.Retain();
  alive_.Add(entity);
  return entity;
}

void Context::DestroyAllEntities() {
  for (Entity& entity : GetEntities().Snapshot()) entity.Destroy();
}

void Context::Reset() {
  DestroyAllEntities();
  nextCreationIndex_ = 0;
}

GroupState& Context::GetGroupState(const ComponentFilter& filter) {
  // A group is listed under every kind it mentions, so searching the list of one required kind is
  // enough. For allOf {3, 7} the last index visited, 7, is the one searched. A filter with only
  // noneOf finds no kind and throws.
  int someKind = -1;
  (filter.allOf.Empty() ? filter.anyOf : filter.allOf).ForEach([&](int index) { someKind = index; });
  if (someKind < 0) throw EntityError("A matcher of the context {} asks for no component", Name());
  for (GroupState* group : kinds_.at(someKind).groups) {
    if (group->filter == filter) return *group;
  }

  GroupState& group = *groups_.emplace_back(std::make_unique<GroupState>());
  group.filter = filter;
  MentionedKinds(filter).ForEach([&](int index) { kinds_.at(index).groups.push_back(&group); });
  // A group made late starts with the entities that already match; nobody is notified of these.
  for (Entity& entity : GetEntities()) {
    if (filter.Accepts(entity.components_)) group.members.Add(entity);
  }
  return group;
}

const EntitySet& Context::Members(const ComponentFilter& filter) { return GetGroupState(filter).members; }

void Context::AddEntityIndex(std::unique_ptr<EntityIndex> index) {
  if (std::ranges::find(indexes_, index->Name(), &EntityIndex::Name) != indexes_.end()) {
    throw EntityIndexError("The context {} already has an index named {}", Name(), index->Name());
  }
  EntityIndex& added = *indexes_.emplace_back(std::move(index));
  GroupState& group = GetGroupState(added.Filter());
  group.observers.push_back(&added);
  // The index hears of present members as if they had just joined, so it may be added at any time.
  for (Entity& entity : Group<Entity>(group.members)) added.OnGroupChanged(entity, GroupChange::Joined);
}

EntityIndex& Context::GetEntityIndex(std::string_view name) const {
  const auto index = std::ranges::find(indexes_, name, &EntityIndex::Name);
  if (index == indexes_.end()) throw EntityIndexError("The context {} has no index named {}", Name(), name);
  return **index;
}

Entity* Context::FindUnique(int index) {
  // Caches the member set of the one-component group on first use. The pointer stays good because
  // groups are kept as long as the context.
  const EntitySet*& holders = kinds_[index].holders;
  if (holders == nullptr) holders = &Members(Matcher<Entity>(index).Filter());
  return holders->Single();
}

Entity& Context::GetUnique(int index) {
  Entity* holder = FindUnique(index);
  if (holder == nullptr) throw MissingComponentError("No {} entity has {}", Name(), ComponentName(index));
  return *holder;
}

Entity& Context::CreateUnique(int index) {
  if (FindUnique(index) == nullptr) return CreateEntity();
  std::string accessor(ComponentName(index));
  // Only the first letter changes: PlayerScore becomes playerScore.
  accessor[0] = static_cast<char>(std::tolower(accessor[0]));
  throw SingleEntityError(
      "Could not set {0}!\n{1} already has an entity with {0}Component!\n"
      "You should check if the context already has a {2}Entity before setting it or use context.Replace{0}().",
      ComponentName(index), Name(), accessor);
}

Entity& Context::GetOrCreateUnique(int index) {
  Entity* holder = FindUnique(index);
  return holder != nullptr ? *holder : CreateEntity();
}

void Context::SetUniqueFlag(int index, bool value) {
  if (value) {
    GetOrCreateUnique(index).SetFlag(index, true);
  } else if (Entity* holder = FindUnique(index)) {
    // Clearing a unique flag destroys its whole entity, along with any other components on it.
    holder->Destroy();
  }
}

// A free entity is held again when somebody made a handle from a reference just after Destroy(). Such an
// entity leaves the queue, and comes back when that handle lets go.
Entity* Context::TakeFreeEntity() {
  // With 65 waiting, one may leave. If that one is held, it is dropped, the count falls to 64 and
  // the null result makes the caller allocate.
  while (restingCount_ > kRestingEntities) {
    Entity* entity = resting_[firstResting_];
    firstResting_ = (firstResting_ + 1) % resting_.size();
    --restingCount_;
    // Cleared before the hold is tested, so that a held entity can queue again on its last
    // Release.
    entity->resting_ = false;
    if (entity->retainCount_ == 0) return entity;
  }
  return nullptr;
}

Entity& Context::AllocateEntity() {
  if (resting_.size() <= allocated_.size()) GrowRestingRing();
  Entity& entity = *allocated_.emplace_back(makeEntity_(blocks_.Place()));
  // The id is the position in allocated_, so ids are dense and no two entities share one.
  entity.id_ = static_cast<std::uint32_t>(allocated_.size() - 1);
  entity.storage_ = this;
  entity.info_ = &info_;
  return entity;
}

// The ring has room for every entity, so that recycling, which runs in destructors, never allocates.
void Context::Recycle(Entity& entity) {
  // An entity that is retained and released again while it waits must not enter the ring twice.
  if (std::exchange(entity.resting_, true)) return;
  // The tail wraps: in a ring of 128 with the oldest at 126 and 3 waiting, the next slot is 129 %
  // 128 = 1.
  resting_[(firstResting_ + restingCount_++) % resting_.size()] = &entity;
}

void Context::GrowRestingRing() {
  // Brings the oldest to the front first; a queue that wraps around the end would otherwise be
  // split by the new slots. Sizes go 128, 256 and so on.
  std::ranges::rotate(resting_, resting_.begin() + static_cast<std::ptrdiff_t>(firstResting_));
  firstResting_ = 0;
  resting_.resize(std::max<std::size_t>(2 * resting_.size(), 2 * kRestingEntities));
  allocated_.reserve(resting_.size());  // so that no entity is made and then lost to a failed push
}

inline void Context::Notify(const GroupState& group, Entity& entity, GroupChange change) {
  for (const GroupState::Tap& tap : group.collectors) tap.collector->Collect(entity, change, tap.event);
  if (!group.observers.empty()) NotifyObservers(group, entity, change);
}

// Runs after the mask has changed. Add and Remove report whether membership really changed, so a
// group that the entity stays in, or stays out of, tells nobody.
void Context::OnAddedOrRemoved(Entity& entity, int index) {
  for (GroupState* group : kinds_[index].groups) {
    if (group->filter.Accepts(entity.components_)) {
      if (group->members.Add(entity)) Notify(*group, entity, GroupChange::Joined);
    } else if (group->members.Remove(entity)) {
      Notify(*group, entity, GroupChange::Left);
    }
  }
  RethrowObserverError();
}

void Context::OnReplaced(Entity& entity, int index) {
  for (const GroupState* group : kinds_[index].groups) {
    if (group->members.Contains(entity)) Notify(*group, entity, GroupChange::Replaced);
  }
  RethrowObserverError();
}

// The entity's mask is already empty, so the kinds come from `held`. A group that mentions two of
// them is met twice, but Remove succeeds only once and Left is told once.
void Context::OnDestroyed(Entity& entity, const ComponentMask& held) {
  held.ForEach([&](int index) {
    for (GroupState* group : kinds_[index].groups) {
      if (group->members.Remove(entity)) Notify(*group, entity, GroupChange::Left);
    }
  });
  alive_.Remove(entity);
  entity.Release();
  // Last, so that an observer's error cannot leave the entity alive or still held by the context.
  RethrowObserverError();
}

// An index that refuses an entity must not keep the change from the other groups and observers, so its
// error waits until they have all heard.
void Context::NotifyObservers(const GroupState& group, Entity& entity, GroupChange change) {
  for (GroupObserver* observer : group.observers) {
    try {
      observer->OnGroupChanged(entity, change);
    } catch (...) {
      // Only the first error of a round is kept.
      if (!observerError_) observerError_ = std::current_exception();
    }
  }
}

void Context::RethrowObserverError() {
  // The slot is emptied before the throw, or the next change would report the old error again.
  if (observerError_) std::rethrow_exception(std::exchange(observerError_, nullptr));
}

}  // namespace kivo
