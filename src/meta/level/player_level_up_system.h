// Spends experience on the next level: the board grows, plants unlock, and the level's reward is paid and shown.
// The spending is itself a change of experience, so a large grant climbs one level a frame.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class PlayerLevelUpSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit PlayerLevelUpSystem(Contexts& contexts) : ReactiveSystem(contexts.meta(), MetaMatcher::Currency.Added()) {}

  // For the console. Setting the level does nothing else; the other grants the experience for `count` levels.
  static int GetPlayerLevel();
  static void SetPlayerLevel(int level);
  static void LevelUpPlayer(int count);

 private:
  bool Filter(MetaEntity& currency) override;
  void Execute(const MetaEntities& changed) override;
};

}  // namespace kivo
