// Presents a reward that has already been credited: card after card springs out of a chest. Closing it, by whatever
// way, sends the coins and birds flying from their cards.
#pragma once

#include "engine/draw/sprite.h"
#include "screens/popups/properties/reward_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class ListController;
class RewardChestAnimation;
class Text;

class RewardPopup final : public UIPopup<RewardPopupProperties> {
 public:
  static void Describe(Class<RewardPopup>& c);

  // A tap during the opening skips to its end; the next one closes.
  void ClosePopup();

 private:
  void OnPropertiesSet() override;
  void OnBeforeAppear() override;
  void OnAfterEnabled() override;
  void OnAfterAppear() override;
  void OnBeforeDisappear() override;
  void OnAfterDisappear() override;

  void ChooseChest();
  void MakeCards();
  void PlaceCards();
  Routine Present();
  Routine DealCards();
  Routine MarkOpenedAfter(float seconds);
  void Reveal(int card, bool animate);
  void FanOut(Text& title);

  std::vector<Ref<Text>> titles_;
  Ref<ListController> listController_;
  Ref<Object> closeButton_;

  Ref<RewardChestAnimation> currentChest_;
  RoutineHandle presenting_;
  RoutineHandle markingOpened_;
  int revealed_ = 0;
  bool isOpened_ = false;
  std::string name_;
  std::array<Sprite, 3> boxImages_;
};

}  // namespace kivo
