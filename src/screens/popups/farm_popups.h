// The map of plots, the welcome on a new plot, and the list of the farm's sets.
#pragma once

#include "engine/draw/sprite.h"
#include "ui/flying/reward_data.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class FarmUIView;
class ListController;
class ScrollView;

class FarmsPopup final : public UIPopup<> {
 public:
  static void Describe(Class<FarmsPopup>& c);
  static float GetScrollRectPosition(int currentLevel);

  // Does nothing while the truck is on its way, or while the plot still needs orders.
  void CompleteFarm();

 private:
  void OnInitialized() override;
  void OnBeforeAppear() override;
  void OnAfterEnabled() override;
  Routine MoveOn();

  Ref<Object> farmsContainer_;
  Ref<ScrollView> scrollRect_;
  Ref<Object> moveInfoContainer_;
  std::vector<Ref<FarmUIView>> farmViews_;
  bool isMoving_ = false;
};

class MoveFarmPopup final : public UIPopup<> {
 public:
  static void Describe(Class<MoveFarmPopup>& c) { c.Base<UIPopup>(); }

 private:
  void OnBeforeDisappear() override;
};

class MetaFarmSetInfoPopup final : public UIPopup<> {
 public:
  static void Describe(Class<MetaFarmSetInfoPopup>& c);
  void OpenPopup(int setLevel, const Object& row);
  void ClosePopup() { rewardPopup_->SetActive(false); }

 private:
  void OnBeforeAppear() override;

  Ref<ListController> listController_;
  Ref<Object> rewardPopup_;
  bool isLastReward_ = false;
  int shownSetLevel_ = 0;
  std::vector<RewardEntry> rewards_;  // the currencies that the set in the bubble pays
  // A set names its bird by rarity and draws it only when it pays, so the bubble shows the rarity.
  std::string birdRarity_;
  Sprite birdRarityImage_;
  int birdPieces_ = 0;
};

}  // namespace kivo
