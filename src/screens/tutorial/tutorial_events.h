// The moments a tutorial can wait for. Gameplay sends them without asking whether one is running:
//
//   TutorialEvents::BirdSlept.SendEvent();
//   TutorialEvents::PopupOpened.SendEvent({"bird_info_popup"});
#pragma once

#include <concepts>

#include "screens/tutorial/tutorial_event_data.h"
#include "screens/tutorial/tutorial_event_dispatcher.h"

namespace kivo {

// Ties an event id to its payload class at compile time, so a sender cannot pass the wrong data.
// Sending and listening meet in the dispatcher by the text of the id alone, so two events with the
// same id would share their listeners.
template <class Data = EmptyTutorialEventData>
struct TutorialEvent {
  // Only a view is stored, so the text must outlive the event. The string literals below do.
  constexpr explicit TutorialEvent(std::string_view id) : id(id) {}

  // Listeners run before this returns, so a temporary payload lives long enough. A listener that
  // wants to keep the data must copy it.
  void SendEvent(const Data& data) const { TutorialEventDispatcher::DispatchEvent(id, data); }
  // The constraint makes a call without data fail to compile for events that carry a subject, such
  // as PopupOpened.
  void SendEvent() const requires std::same_as<Data, EmptyTutorialEventData> { SendEvent({}); }

  // The action gets the payload as its base class. It can ask for Subject(), but must cast to Data
  // to reach the fields.
  void AddListener(const Tracked& owner, TutorialEventDispatcher::EventDispatchAction action) const {
    TutorialEventDispatcher::AddEventListener(id, owner, std::move(action));
  }
  // Listeners are matched by owner and not by action, so pass the owner that was given to
  // AddListener.
  void RemoveListener(const Tracked& owner) const { TutorialEventDispatcher::RemoveEventListener(id, owner); }

  // Flows and the dispatcher compare this text exactly. A constant can be renamed freely, but a
  // new id must also be changed in the flows that wait for it.
  std::string_view id;  // as the flows name it
};

namespace TutorialEvents {

// Without angle brackets the payload class is deduced from the default, EmptyTutorialEventData.
// TutorialManager listens to this one to queue introductions that were missed.
inline constexpr TutorialEvent GameStarted{"GameStarted"};
// An event with its own payload class must also be listed in the PatternFor call of
// TutorialEventNode::Describe. Otherwise a flow would hold an empty payload as its pattern, and
// Equals, which compares the classes first, would never match.
inline constexpr TutorialEvent<PopupOpenedTutorialEventData> PopupOpened{"PopupOpened"};
inline constexpr TutorialEvent<PopupClosedTutorialEventData> PopupClosed{"PopupClosed"};
// A flow that names a button in "about" waits for that id, and one that leaves it out takes any
// button.
inline constexpr TutorialEvent<NextButtonClickedTutorialEventData> NextButtonClicked{"NextButtonClicked"};

// This event and the others without a payload class are not about anything, so a flow node that
// gives one an "about" is refused when it is read.
inline constexpr TutorialEvent TappedSpawnButton{"TappedSpawnButton"};
inline constexpr TutorialEvent CompletedOrder{"CompletedOrder"};
inline constexpr TutorialEvent CompletedProductionOrder{"CompletedProductionOrder"};
inline constexpr TutorialEvent FarmUpgraded{"FarmUpgraded"};
inline constexpr TutorialEvent PlantUpgraded{"PlantUpgraded"};
inline constexpr TutorialEvent BirdEquipped{"BirdEquipped"};
inline constexpr TutorialEvent BirdSelectPos{"BirdSelectPos"};
inline constexpr TutorialEvent BirdSpawnSeed{"BirdSpawnSeed"};

inline constexpr TutorialEvent SeedRainReady{"SeedRainReady"};
inline constexpr TutorialEvent DoubleSeedReady{"DoubleSeedReady"};
inline constexpr TutorialEvent RichPlantsReady{"RichPlantsReady"};
inline constexpr TutorialEvent LuckySeedReady{"LuckySeedReady"};
inline constexpr TutorialEvent BoosterPanelOpened{"BoosterPanelOpened"};
inline constexpr TutorialEvent SeedRainActivated{"SeedRainActivated"};
inline constexpr TutorialEvent DoubleSeedActivated{"DoubleSeedActivated"};
inline constexpr TutorialEvent RichPlantsActivated{"RichPlantsActivated"};
inline constexpr TutorialEvent LuckySeedActivated{"LuckySeedActivated"};
inline constexpr TutorialEvent SeedRainRecharged{"SeedRainRecharged"};

inline constexpr TutorialEvent EventItemSpawned{"EventItemSpawned"};
inline constexpr TutorialEvent EventItemCollected{"EventItemCollected"};
inline constexpr TutorialEvent EventRewardCollected{"EventRewardCollected"};
inline constexpr TutorialEvent NewEventStarted{"NewEventStarted"};

inline constexpr TutorialEvent BirdUnlocked{"BirdUnlocked"};
inline constexpr TutorialEvent BirdPurchased{"BirdPurchased"};
inline constexpr TutorialEvent BirdSlept{"BirdSlept"};
inline constexpr TutorialEvent BirdWokeUp{"BirdWokeUp"};

inline constexpr TutorialEvent StarEarned{"StarEarned"};
inline constexpr TutorialEvent MetaFarmStateOpened{"MetaFarmStateOpened"};
inline constexpr TutorialEvent FarmBuildingUpgradeStarted{"FarmBuildingUpgradeStarted"};
inline constexpr TutorialEvent FarmBuildingUpgradeCompleted{"FarmBuildingUpgradeCompleted"};
inline constexpr TutorialEvent MetaFarmStateClosed{"MetaFarmStateClosed"};

inline constexpr TutorialEvent ProductionBuildingStarted{"ProductionBuildingStarted"};
inline constexpr TutorialEvent ProductionBuildingEstablished{"ProductionBuildingEstablished"};
inline constexpr TutorialEvent CraftInfoOpened{"CraftInfoOpened"};
inline constexpr TutorialEvent CraftStarted{"CraftStarted"};
inline constexpr TutorialEvent CraftEnded{"CraftEnded"};
inline constexpr TutorialEvent ProductCollected{"ProductCollected"};
inline constexpr TutorialEvent ProducerUpgraded{"ProducerUpgraded"};

inline constexpr TutorialEvent GoldsEarned{"GoldsEarned"};
inline constexpr TutorialEvent NormalKeyEarned{"NormalKeyEarned"};
inline constexpr TutorialEvent ChestOpen{"ChestOpen"};
inline constexpr TutorialEvent ShopUnlocked{"ShopUnlocked"};
inline constexpr TutorialEvent DailyItemPurchased{"DailyItemPurchased"};

inline constexpr TutorialEvent<EventTeasedTutorialEventData> EventTeased{"EventTeased"};
// The constant and the id differ here: flows must say "EventClicked".
inline constexpr TutorialEvent<EventClickedTutorialEventData> EventClick{"EventClicked"};

}  // namespace TutorialEvents
}  // namespace kivo
