// What a flow can ask of the game before it goes on to a step. Conditions only read, and one that names something
// missing does not hold. Flows name them as register.cpp does.
#pragma once

#include "engine/object/class_registry.h"

namespace kivo {

struct TutorialConditionData : Record {
  static void Describe(Class<TutorialConditionData>&) {}
  virtual bool IsConditionMet() const = 0;
};

struct CanAffordCurrencyTutorialConditionData final : TutorialConditionData {
  static void Describe(Class<CanAffordCurrencyTutorialConditionData>& c);
  bool IsConditionMet() const override;

  std::string currencyId;
  int amount = 0;
};

// The producer's first upgrade is within reach and nothing else is going on, so this serves only to start a flow.
struct CanUpgradeProducerTutorialConditionData final : TutorialConditionData {
  static void Describe(Class<CanUpgradeProducerTutorialConditionData>& c);
  bool IsConditionMet() const override;

  std::string configId;
};

// The conditions without parameters.
template <bool (*Test)()>
struct SimpleTutorialCondition final : TutorialConditionData {
  bool IsConditionMet() const override { return Test(); }
};

namespace TutorialConditions {
bool HasNewBird();
bool HasEquippedBird();
bool HasSwitchBird();
bool CanMoveNewPlot();
bool CanShowMetaFarm();
bool HasProductionOrder();
bool CanShowChest();
bool CanShowDoubleSeed();
bool CanShowLuckySeed();
}  // namespace TutorialConditions

using HasNewBirdTutorialConditionData = SimpleTutorialCondition<TutorialConditions::HasNewBird>;
using HasEquippedBirdTutorialConditionData = SimpleTutorialCondition<TutorialConditions::HasEquippedBird>;
using HasSwitchBirdtuTutorialConditionData = SimpleTutorialCondition<TutorialConditions::HasSwitchBird>;
using CanMoveNewPlotTutorialConditionData = SimpleTutorialCondition<TutorialConditions::CanMoveNewPlot>;
using CanShowMetaFarmTutorialConditionData = SimpleTutorialCondition<TutorialConditions::CanShowMetaFarm>;
using HasProductionOrderTutorialConditionData = SimpleTutorialCondition<TutorialConditions::HasProductionOrder>;
using CanShowChestTutorialConditionData = SimpleTutorialCondition<TutorialConditions::CanShowChest>;
using CanShowDoubleSeedTutorialConditionData = SimpleTutorialCondition<TutorialConditions::CanShowDoubleSeed>;
using CanShowLuckySeedTutorialConditionData = SimpleTutorialCondition<TutorialConditions::CanShowLuckySeed>;

}  // namespace kivo
