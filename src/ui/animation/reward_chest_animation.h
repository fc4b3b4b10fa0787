// A chest of the reward popup. Without an animator, or with an empty state name, it does nothing.
#pragma once

#include "engine/motion/animator.h"
#include "engine/object/references.h"

namespace kivo {

class RewardChestAnimation final : public Component {
 public:
  static void Describe(Class<RewardChestAnimation>& c) {
    c.Field("animator", &RewardChestAnimation::animator_);
    c.Field("appearClipName", &RewardChestAnimation::appearClipName_);
    c.Field("openClipName", &RewardChestAnimation::openClipName_);
    c.Field("spawnPoint", &RewardChestAnimation::spawnPoint_);
    c.Field("tag", &RewardChestAnimation::tag_);
  }

  void Appear() { Play(appearClipName_); }
  void Open() { Play(openClipName_); }
  const std::string& GetTag() const { return tag_; }
  Object& SpawnPoint() const { return *spawnPoint_; }  // where the rewards come out

 private:
  void Play(const std::string& state) {
    if (animator_ && !state.empty() && animator_->State() != state) animator_->Play(state);
  }

  Ref<Animator> animator_;
  std::string appearClipName_;
  std::string openClipName_;
  Ref<Object> spawnPoint_;
  std::string tag_;
};

}  // namespace kivo
