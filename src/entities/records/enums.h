// The enumerations that components hold. Saved games keep their numbers.
#pragma once

namespace kivo {

enum class ItemRarity { Common, Rare, Epic, Legendary };

enum class SleepState { DEACTIVE, SLEEPING };

enum class BoosterState { READY, ACTIVE, RECHARGE };

enum class ButterflyEventState { NOT_READY, ACTIVE, COMPLETED, ENDED };

enum class InGameEventStatus { NotStarted, Started, Ended, Disabled };

}  // namespace kivo
