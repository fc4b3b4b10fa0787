#include "engine/object/class_registry.h"
#include "shop/daily_rewards/daily_reward_view_models.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

// Its view model does all the work.
class DailyRewardPopup final : public UIPopup<> {};

void RegisterShopDailyRewards(ClassRegistry& classes) {
  classes.Add<DailyRewardsViewModel, DailyRewardViewModel, DailyRewardChestViewModel, DailyRewardPopup>();
}

}  // namespace kivo
