// The boosters' button on the main screen, and the panel that it opens.
#pragma once

#include "board/boosters/booster_watcher.h"

namespace kivo {

class BoostersViewModel final : public BoosterWatcher {
 public:
  static void Describe(Class<BoostersViewModel>& c);
  void Initialize(const Value& arg) override;

  void OpenBoosterInfoPopup();
  void OpenBoosterPanel();
  void CloseBoosterPanel();

 private:
  void OnBoosterChanged(BoosterType) override { CheckBoosters(); }
  void UpdateAll() override;
  void CheckBoosters();
  bool HasReadyBooster() const { return readyBoosterCount_ > 0; }

  Ref<Object> boosterPanel_;
  int readyBoosterCount_ = 0;
  int unlockLevel_ = 0;
  bool isLocked_ = true;
  bool hasActiveBoosters_ = false;
};

// The badge of a booster that is owned for good. It says what it is when asked.
class PermanentBoosterViewModel final : public Component {
 public:
  static void Describe(Class<PermanentBoosterViewModel>& c);
  void ShowInfoText();

 private:
  std::string info_;
};

}  // namespace kivo
