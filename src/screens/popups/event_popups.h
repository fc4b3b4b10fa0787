// The popups of a seasonal event: the invitation, the reward track, and the prize-giving at its end.
#pragma once

#include "entities/fwd.h"
#include "screens/popups/properties/event_end_popup_properties.h"
#include "screens/popups/properties/event_info_popup_properties.h"
#include "screens/popups/properties/event_teaser_popup_properties.h"
#include "shop/rewards/reward_preview.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class ListController;
class ScrollView;

class EventTeaserPopup final : public UIPopup<EventTeaserPopupProperties> {
 public:
  static void Describe(Class<EventTeaserPopup>& c);

 private:
  void OnBeforeAppear() override;

  std::string eventId_;
};

class EventInfoPopup final : public UIPopup<EventInfoPopupProperties> {
 public:
  static void Describe(Class<EventInfoPopup>& c);

 private:
  void OnBeforeAppear() override;

  Ref<ScrollView> rect_;
  Ref<ListController> listController_;
  std::string eventId_;
};

// Lists what collecting will pay, and sells one more reward. It grants nothing itself.
class EventEndPopup final : public UIPopup<EventEndPopupPopupProperties> {
 public:
  static void Describe(Class<EventEndPopup>& c);
  void OnBuyMoreReward();

 private:
  void OnBeforeAppear() override;
  void OnFocus() override { UpdateContent(); }  // back from the shop, perhaps with enough diamonds
  void UpdateContent();
  void UpdateOffer();
  void FillList();
  MetaEntity& Event() const;

  Ref<ScrollView> rect_;
  Ref<ListController> listController_;
  std::string eventId_, cost_;
  int currentLevel_ = 1, totalLevel_ = 0;
  RewardPreview nextReward_;
  bool canBuyMoreReward_ = false;
  bool canAffordBuyMoreReward_ = false;
  double upgradeRewardPrice_ = 0;
  Color buttonColor1_, buttonColor2_, buttonColor3_, textColor_;
};

}  // namespace kivo
