/*
 * Calls components each frame and takes objects apart in stages. Enlist puts a component among the
 * unstarted ones; StartPending moves it to the tick lists that Run walks. Destroy marks everything
 * below an object as dying, runs the last callbacks, then buries it: out of the tree, but still in
 * memory. FreeBuried deletes at the end of the frame, so a callback may destroy its own object and
 * still return.
 */
#include "engine/object/stage.h"

#include <algorithm>
#include <ranges>

namespace kivo {

// Unlike Quit, this runs no OnDestroy.
Stage::~Stage() {
  while (!roots_.empty()) Bury(*roots_.back());
  FreeBuried();
}

std::vector<Component*> Stage::AllComponents(Include include) const {
  std::vector<Component*> all;
  for (const Object* root : roots_) root->CollectComponents(include, all);
  return all;
}

void Stage::Enlist(Component& component) {
  if (!component.started_) {
    unstarted_.emplace_back(component);
    return;
  }
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // Each bit of ticks_ stands for one tick: a value of 2 lists the component for tick 1 alone.
    // One already listed keeps its place.
    if (!(component.ticks_ >> tick & 1) || component.listed_[tick] != Component::kNotListed) continue;
    component.listed_[tick] = static_cast<int>(ticking_[tick].size());
    ticking_[tick].push_back(&component);
  }
}

void Stage::Delist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    const int index = std::exchange(component.listed_[tick], Component::kNotListed);
    // The slot is emptied, not erased, because Run may be walking this list by index. Run closes
    // the gaps before its next walk.
    if (index != Component::kNotListed) ticking_[tick][index] = nullptr;
  }
}

void Stage::StartPending() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* const component = unstarted_[i].Get();
    // One that is not running is dropped without being marked as started, so a later Enlist can
    // queue it again. The exchange keeps a component queued twice from starting twice.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    // Must follow the setting of started_, or Enlist would queue it here again.
    Enlist(*component);
    component->Call("OnStart", &Component::OnStart);
  }
  unstarted_.clear();
}

void Stage::Run(Component::Tick tick, const char* name, void (Component::*callback)()) {
  StartPending();
  std::vector<Component*>& list = ticking_[tick];
  if (std::erase(list, nullptr) > 0) {
    // Delist relies on these indices: when the middle of three slots goes, the last component
    // moves from 2 to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->listed_[tick] = static_cast<int>(i);
  }
  // Components listed during the walk are first called in the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i]) list[i]->Call(name, callback);
  }
}

void Stage::EndFrame() {
  // The size is read anew each time, so objects doomed by an OnDestroy go in the same frame.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].Get()) Destroy(*object);
  }
  doomed_.clear();
  FreeBuried();
}

void Stage::Quit() {
  Broadcast("OnQuit", &Component::OnQuit);
  // Repeats because an OnDestroy may create new roots. The roots are copied since Bury takes them
  // out of roots_.
  while (!roots_.empty()) {
    const std::vector<Object*> roots(roots_.rbegin(), roots_.rend());
    std::vector<Component*> components;
    for (Object* root : roots) MarkDying(*root, components);
    RunLastCallbacks(components);
    for (Object* root : roots) Bury(*root);
  }
  EndFrame();
}

void Stage::Destroy(Object& object) {
  // Ends the recursion when an OnDestroy destroys its own object or one that is going with it.
  if (object.dying_) return;
  std::vector<Component*> components;
  MarkDying(object, components);
  RunLastCallbacks(components);
  Bury(object);
}

void Stage::Destroy(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  RunLastCallbacks(std::array{&component});
  Object& owner = component.Owner();
  std::erase(owner.components_, &component);
  // The dynamic_cast yields the start of the whole object, so the two pointers can be compared
  // although their types differ.
  if (static_cast<void*>(owner.rectangle_) == dynamic_cast<void*>(&component)) owner.rectangle_ = nullptr;
  component.Expire();
  buriedComponents_.push_back(&component);
}

void Stage::MarkDying(Object& object, std::vector<Component*>& components) {
  object.dying_ = true;
  for (Component* component : object.components_) {
    // A component already being destroyed by itself is left out, and so gets no second OnDestroy.
    if (!std::exchange(component->dying_, true)) components.push_back(component);
  }
  for (Object* child : object.children_) MarkDying(*child, components);
}

void Stage::RunLastCallbacks(std::span<Component* const> components) {
  // All are reconciled before the first OnDestroy runs. A component that never woke gets none.
  for (Component* component : components) component->Reconcile();
  for (Component* component : components) {
    if (component->awake_) component->Call("OnDestroy", &Component::OnDestroy);
  }
}

void Stage::Bury(Object& object) {
  std::erase(object.parent_ ? object.parent_->children_ : roots_, &object);
  object.NotifyParent();
  object.parent_ = nullptr;
  Expire(object);
  buriedObjects_.push_back(&object);
}

void Stage::Expire(Object& object) {
  object.Expire();
  object.activeInHierarchy_ = false;
  for (Component* component : object.components_) component->Expire();
  for (Object* child : object.children_) Expire(*child);
}

// A destructor may destroy further things, hence one at a time.
void Stage::FreeBuried() {
  const auto pop = [](auto& list) {
    auto* const last = list.back();
    // Unlisted before it is deleted, because its destructor may bury more and change the list.
    list.pop_back();
    return last;
  };
  while (!buriedComponents_.empty() || !buriedObjects_.empty()) {
    if (buriedComponents_.empty())
      delete pop(buriedObjects_);
    else
      delete pop(buriedComponents_);
  }
}

}  // namespace kivo
