// Keeps the widgets over their owners, with objects from the pool while they are on screen. It works in the cleanup
// pass: after the camera has been placed, and before destroyed entities go.
#pragma once

#include "core/math.h"
#include "entities/contexts.h"

namespace kivo {

class ContextUISystem final : public System {
 public:
  explicit ContextUISystem(Contexts& contexts);

  void Cleanup() override;
  void TearDown() override { movedOwners_.Deactivate(); }

 private:
  void UpdateEntityContextUI(GameEntity& owner);

  GameGroup owners_;
  Collector movedOwners_;
  Collector goneOwners_;
  Collector goneWidgets_;
  Rect view_;  // what the camera showed last
};

}  // namespace kivo
