// One entry of a reward on its way to the player's eyes. The reward itself has been granted already.
#pragma once

#include <vector>

#include "core/ordered_map.h"
#include "ui/flying/flying_object_data.h"

namespace kivo {

// Shared by the code that granted it, the popup and the card that shows it.
struct RewardData {
  double amount = 0;                        // units of a currency, or pieces of a bird
  std::vector<FlyingRecord> flyingObjects;  // paused until the card is collected
};

// By currency or bird id, in the order of the cards.
using RewardDataMap = OrderedMap<std::string, std::shared_ptr<RewardData>>;

// The argument of a reward card's Initialize.
using RewardEntry = RewardDataMap::Entry;

}  // namespace kivo
