// The icons that a ToggleablePanel can hold.
#pragma once

#include "entities/contexts.h"
#include "screens/meta_screen/toggleable_panel.h"

namespace kivo {

// Shown once daily rewards are unlocked, and marked while one can be claimed.
class DailyRewardToggleablePanelElement final : public ToggleablePanelElement, public IAnyDailyRewardListener {
 public:
  void Activated() override;
  void Deactivated() override { listener_.Reset(); }

 private:
  void OnAnyDailyReward(MetaEntity&, int, int, DateTime, int) override { Update(); }
  void Update();

  ScopedEntity<MetaEntity> listener_;
};

// Follows its two fields, for trying a panel out.
class TestToggleablePanelElement final : public ToggleablePanelElement {
 public:
  static void Describe(Class<TestToggleablePanelElement>& c);

  void Activated() override { Announce(visible, notification); }
  void OnUpdate() override { Announce(visible, notification); }

  bool visible = false;
  bool notification = false;
};

}  // namespace kivo
