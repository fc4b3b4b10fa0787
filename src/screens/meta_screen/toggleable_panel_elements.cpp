/*
 * The daily reward element announces the reward state on activation and again when its listener
 * entity hears of a change, until Deactivated resets that entity; the test element exposes its two
 * flags as fields.
 */
#include "screens/meta_screen/toggleable_panel_elements.h"

#include "shop/daily_rewards/daily_reward_extensions.h"

namespace kivo {

void DailyRewardToggleablePanelElement::Activated() {
  Update();
  listener_ = MetaCtx().CreateEntity();
  listener_->AddAnyDailyRewardListener(this);
}

void DailyRewardToggleablePanelElement::Update() {
  Announce(MetaCtx().hasDailyReward(), DailyRewardExtensions::HasUnclaimedDailyReward());
}

void TestToggleablePanelElement::Describe(Class<TestToggleablePanelElement>& c) {
  c.Base<ToggleablePanelElement>();
  c.Field("visible", &TestToggleablePanelElement::visible);
  c.Field("notification", &TestToggleablePanelElement::notification);
}

}  // namespace kivo
