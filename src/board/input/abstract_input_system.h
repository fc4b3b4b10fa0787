// Bases of the systems that answer touches on the board.
#pragma once

#include "board/input/input_extensions.h"
#include "entities/contexts.h"

namespace kivo {

// Hands each touch sample, once and in order, to the hook for its kind.
class AbstractInputSystem : public System {
 public:
  explicit AbstractInputSystem(Contexts& contexts) : inputContext_(contexts.input()) {}

  void Initialize() final;
  void Execute() final;
  void TearDown() final { collector_.Deactivate(); }

 protected:
  virtual void OnInitialize() {}
  virtual void OnDown(InputEntity&) {}
  virtual void OnUpdate(InputEntity&) {}
  virtual void OnUp(InputEntity&) {}
  virtual void OnExecute() {}  // every frame, touched or not

 private:
  InputContext& inputContext_;
  Collector collector_;
};

// Collects whatever the finger comes down on or passes over.
class CollectingInputSystem : public AbstractInputSystem {
 public:
  using AbstractInputSystem::AbstractInputSystem;

 protected:
  struct Touch {
    // Nothing while the finger is over the interface.
    InputExtensions::Picked Pick(InputExtensions::Condition condition) const;  // within the configured radius
    InputExtensions::Picked Pick(InputExtensions::Condition condition, float radius) const;

    Vec2 screen;
    Vec3 world;
  };

  virtual void Collect(const Touch& touch) = 0;

  void OnDown(InputEntity& sample) override;
  void OnUpdate(InputEntity& sample) override;
  void OnUp(InputEntity& sample) override;
};

}  // namespace kivo
