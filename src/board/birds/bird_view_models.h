// What the bird popups show of one bird: its card, and a row of its table of levels.
#pragma once

#include "engine/draw/sprite.h"
#include "entities/records/enums.h"
#include "ui/binding/view_model.h"

namespace kivo {

class BirdViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<BirdViewModel>& c);
  void Initialize(const Value& birdId) override;

  // While another bird waits for a slot, it takes this one's.
  void OnClick();
  void OpenBirdInfoPopup() const;
  Routine LevelUpAnimation(int level);

 private:
  void ReadPieces(int level);

  std::string configId_;
  std::string name_;
  std::string pluralName_;
  std::string description_;
  Sprite image_;
  ItemRarity rarity_{};
  int level_ = 0;
  int currentPieces_ = 0;
  int requiredPieces_ = 1;
  int stamina_ = 0;
  int nextStamina_ = 0;
  int currentStamina_ = 0;
  bool isLocked_ = false;
  bool isMaxedOut_ = false;
  bool isSleeping_ = false;
};

class PerkViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<PerkViewModel>& c);
  void SetContent(const std::string& birdConfigId, int birdLevel, bool isActive);

 private:
  int perkLevel_ = 0;
  int seedAmount_ = 0;
  bool isActive_ = false;
  bool isSpecial_ = false;
  std::string perkDescription_;
};

}  // namespace kivo
