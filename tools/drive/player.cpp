/*
 * Plays in a loop of single moves until the given time has been played or the engine is asked to
 * quit, with checks after each move and once more at the end. A move goes by what is on the
 * screen: a popup comes before the farm, the farm before an errand that is due, and the board gets
 * the rest. Buttons are found by name, so a step whose button is not in sight is passed over.
 */
#include "drive/player.h"

#include "board/field/board_extensions.h"
#include "drive/checks.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/object/random.h"
#include "entities/contexts.h"
#include "frame/services/game_services.h"
#include "meta/orders/complete_order_system.h"
#include "meta/orders/order_extensions.h"
#include "screens/tutorial/tutorial_service.h"

namespace kivo {
namespace {

constexpr double kReactionSeconds = 0.6;  // also long enough for a popup to open
constexpr double kSecondsBetweenErrands = 15;
// The craft errand sets this length; shorter rows end in empty names, which RunErrand skips.
constexpr size_t kLongestErrand = 7;

// The buttons to tap, one after the other. Those that are not to be seen are skipped.
constexpr std::string_view kErrands[][kLongestErrand] = {
    {"PlantsButton", "Upgrade", "Upgrade"},
    {"ShopButton", "Chest//Buy"},
    {"BirdHouse//Open", "Birds//Card", "BirdInfo//Upgrade"},
    {"Craft//Open", "Production//Build", "Production//Open", "Producer//Collect", "Producer//Upgrade",
     "Producer//Product", "Producer//Make"},
    {"Land/Open", "Farms//Move"},
    {"Yard/Open"},
};

class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver), random_(EngineRandom().Next()) {}

  void Move() {
    if (GameServices::Tutorial().IsTutorialActive()) Tap("TutorialOk");
    if (!driver_.TopPopup().empty()) {
      if (Checks::TapOutOfPopup(driver_, random_)) driver_.Wait(kReactionSeconds);
    } else if (GameCtx().isMetaFarmState()) {
      VisitTheFarm();
    } else if (driver_.SecondsPlayed() >= nextErrandAt_) {
      RunErrand();
    } else {
      Harvest();
      FillOrders();
      Tap("Sow");
    }
    // Made by every move, so that played time, which RunPlayer's loop waits for, passes even when
    // there was nothing to tap.
    driver_.Wait(0.1);
  }

 private:
  void Harvest() {
    if (!GameCtx().hasBoard()) return;
    const Rect field = BoardGameContextExtensions::BoardRect();
    const float row = random_.Value();
    driver_.Swipe(Driver::FromWorld(field.PointAt({0, row})), Driver::FromWorld(field.PointAt({1, row})));
  }

  void FillOrders() {
    const auto canBeFilled = [](GameEntity& order) {
      return CompleteOrderSystem::IsAllRequirementsSatisfied(order.order().requirements);
    };
    if (std::ranges::any_of(OrderExtensions::OpenOrders(), canBeFilled)) Tap("Order");
  }

  void VisitTheFarm() {
    constexpr double kCurtainSeconds = 1, kBuildingSeconds = 4;
    driver_.Wait(kCurtainSeconds);
    // Comes on top of the wait in Tap: 0.6 + 4 seconds after a building is raised, none when there
    // is none to raise.
    if (Tap("Raise")) driver_.Wait(kBuildingSeconds);
    Tap("MetaBottom//Back");
  }

  void RunErrand() {
    // The errands take turns: with six of them, the seventh run has index 6 % 6 = 0 and is the
    // first again.
    for (const std::string_view button : kErrands[errandsRun_++ % std::size(kErrands)]) {
      if (!button.empty()) Tap(button);
    }
    // Counted from the errand's end, so its own waits do not shorten the pause.
    nextErrandAt_ = driver_.SecondsPlayed() + kSecondsBetweenErrands;
  }

  bool Tap(std::string_view name) {
    if (!Checks::TapAnyLive(driver_, Sight::Named(name), random_)) return false;
    driver_.Wait(kReactionSeconds);
    return true;
  }

  Driver& driver_;
  RandomGenerator random_;
  size_t errandsRun_ = 0;
  // Reads driver_, so it must stay declared after it.
  double nextErrandAt_ = driver_.SecondsPlayed() + kSecondsBetweenErrands;
};

}  // namespace

void RunPlayer(Driver& driver, double seconds) {
  Player player(driver);
  const double end = driver.SecondsPlayed() + seconds;
  while (driver.SecondsPlayed() < end && !driver.GetEngine().IsQuitRequested()) {
    player.Move();
    Checks::WhilePlaying(driver);
  }
  Checks::AfterPlaying(driver);
}

}  // namespace kivo
