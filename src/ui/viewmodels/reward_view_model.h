// The cards on which rewards are shown. Each is initialised with a RewardEntry, or with the pair that a list binder
// makes of one.
#pragma once

#include "engine/draw/sprite.h"
#include "ui/binding/view_model.h"
#include "ui/flying/reward_data.h"

namespace kivo {

class RewardViewModel : public ViewModelBase {
 public:
  static void Describe(Class<RewardViewModel>& c);

  void Initialize(const Value& arg) final;
  void Destroy() final;

  virtual void AnimateContent(bool animate);  // shows the amount, counting up or at once
  void Collect();                             // sends the reward's flying objects off from the card

 protected:
  virtual void Fill();
  double RewardAmount() const { return rewardData_->amount; }

  std::string id_;
  std::string amount_;
  Sprite sprite_;

 private:
  std::string name_;
  bool isAutoSet_ = false;
  std::shared_ptr<RewardData> rewardData_;
};

// Pieces of a bird, with the bar towards its next level.
class BirdRewardViewModel final : public RewardViewModel {
 public:
  static void Describe(Class<BirdRewardViewModel>& c);
  void AnimateContent(bool animate) override;

 private:
  void Fill() override;
  void ShowPieces(float pieces);

  Sprite backgroundImage_;
  Color rarityColor_;
  int level_ = 0;
  int currentPieces_ = 0;
  int requiredPieces_ = 1;
  float fillRatio_ = 0;
  bool isMaxedOut_ = false;
  bool isDiscovered_ = false;
};

}  // namespace kivo
