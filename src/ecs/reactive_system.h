// Systems that run only for the entities that have changed since their last run.
#pragma once

#include <functional>
#include <initializer_list>

#include "ecs/collector.h"
#include "ecs/context.h"
#include "ecs/system.h"

namespace kivo {

// It collects from its construction on. A run filters everything collected before it executes; changes
// made during the run, also by the system itself, wait for the next one.
template <class E>
class ReactiveSystem : public System {
 public:
  void Execute() final {
    if (collector_.Empty()) return;
    EntitySnapshot changed = collector_.Take();
    changed.KeepOnly([this](Entity& entity) { return Filter(static_cast<E&>(entity)); });
    const EntityList<E> entities(std::move(changed));
    if (!entities.empty()) Execute(entities);
  }

  void Activate() override { collector_.Activate(); }
  void Deactivate() override { collector_.Deactivate(); }
  void Clear() override { collector_.Clear(); }

 protected:
  ReactiveSystem(Context& context, const Trigger<E>& trigger) : ReactiveSystem(context, {trigger}) {}
  ReactiveSystem(Context& context, std::initializer_list<Trigger<E>> triggers) {
    for (const auto& [matcher, event] : triggers) collector_.Watch(context, matcher.Filter(), event);
  }

  // A collected entity may since have lost the component, or have been destroyed.
  virtual bool Filter(E& entity) = 0;
  virtual void Execute(const EntityList<E>& entities) = 0;

 private:
  Collector collector_;
};

// A reactive system made of two functions.
template <class E>
class OneLineReactiveSystem final : public ReactiveSystem<E> {
 public:
  OneLineReactiveSystem(ContextOf<E>& context, const Trigger<E>& trigger, std::function<bool(E&)> filter,
                        std::function<void(E&)> executeFunc)
      : ReactiveSystem<E>(context, trigger), filter_(std::move(filter)), executeFunc_(std::move(executeFunc)) {}

  using ReactiveSystem<E>::Execute;

 private:
  bool Filter(E& entity) override { return filter_(entity); }
  void Execute(const EntityList<E>& entities) override {
    for (E& entity : entities) executeFunc_(entity);
  }

  std::function<bool(E&)> filter_;
  std::function<void(E&)> executeFunc_;
};

}  // namespace kivo
