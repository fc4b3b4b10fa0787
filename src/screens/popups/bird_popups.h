// The collection of birds, and the popup that presents one of them.
#pragma once

#include "ecs/listeners.h"
#include "entities/contexts.h"
#include "screens/popups/properties/bird_info_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class Animator;
class BirdViewModel;
class ListController;
class PerkViewModel;
class Text;

class BirdsPopup final : public UIPopup<>, public IAnyBirdSleepListener, public IAnyBirdSleepRemovedListener {
 public:
  static void Describe(Class<BirdsPopup>& c);
  void OnSortBy();
  void OnAnyBirdSleep(GameEntity&) override { Populate(); }
  void OnAnyBirdSleepRemoved(GameEntity&) override { Populate(); }

 private:
  void OnBeforeAppear() override;
  void OnAfterDisappear() override { gameListener_.Reset(); }
  void Populate();
  void AddCard(const std::string& birdId);

  Ref<ListController> birdsList_;
  bool byRarity_ = false;
  int unlockedBirdCount_ = 0;
  int totalBirdCount_ = 0;
  ScopedEntity<GameEntity> gameListener_;
};

// Opening it spends whatever pieces the bird has on levels, and closing it puts the bird to work.
class BirdInfoPopup final : public UIPopup<BirdInfoPopupProperties> {
 public:
  static void Describe(Class<BirdInfoPopup>& c);

 private:
  void OnBeforeAppear() override;
  void OnAfterAppear() override;
  void OnBeforeDisappear() override;
  void OnAfterDisappear() override;

  void ShowPerks();
  bool IsShowing(const std::string& birdId) const;
  void Celebrate(const std::string& birdId, const char* state);
  Routine Unlock(std::string birdId);
  Routine LevelUp(std::string birdId);

  Ref<BirdViewModel> birdView_;
  Ref<Text> title_;
  Ref<Object> confetti_;
  Ref<Animator> animator_;
  Ref<PerkViewModel> currentPerk_;
  Ref<ListController> listController_;
};

}  // namespace kivo
