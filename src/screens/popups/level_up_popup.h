// Shows what a new level brings; it is all credited already. Closing sends the rewards flying and queues the rest of
// the celebration. Levels gained while it is open are not shown, but they are followed up like the first.
#pragma once

#include "screens/popups/properties/level_up_popup_properties.h"
#include "shop/rewards/reward_helper.h"
#include "ui/binding/list_binding_data.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class ListController;
class RewardViewModel;

class LevelUpPopup final : public UIPopup<LevelUpPopupProperties> {
 public:
  static void Describe(Class<LevelUpPopup>& c);

 private:
  struct GainedLevel {
    int level;
    BirdTotals birds;
  };

  void OnPropertiesSet() override;
  void OnBeforeAppear() override;
  void OnAfterAppear() override;
  void OnBeforeDisappear() override;

  int Level() const { return gained_.empty() ? 0 : gained_.back().level; }
  void ListRewards();
  std::vector<RewardViewModel*> Cards() const;
  void QueueCelebration() const;

  Ref<ListController> rewardList_;
  std::vector<GainedLevel> gained_;
  std::string plantId_;
  std::string plantName_;
  bool hasPlant_ = false;
  int oldCapacity_ = 0;
  int newCapacity_ = 0;
  bool hasLandExtended_ = false;
  std::vector<ListBindingIndexData> rewards_;
};

}  // namespace kivo
