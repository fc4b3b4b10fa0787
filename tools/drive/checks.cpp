/*
 * Checks the running game against its own stored state and throws an Error that describes the
 * first mismatch. WhilePlaying looks at amounts and counters without closing anything;
 * AfterPlaying first taps its way out of popups and waits for queue and flights, then makes the
 * same checks and looks for a blocked input. The tapping helpers work on what Sight finds and go
 * through the Driver, so they play frames and may throw its errors.
 */
#include "drive/checks.h"

#include <cmath>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/object/random.h"
#include "engine/text/text.h"
#include "entities/contexts.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "screens/tutorial/input_blocker_ui_module.h"
#include "screens/tutorial/tutorial_service.h"
#include "services/game/number_extensions.h"
#include "shop/actions/action_queue.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"
#include "ui/viewmodels/currency_view_model.h"

namespace kivo::Checks {
namespace {

// Long enough for a chest to open and for every coin of a big reward to land.
constexpr double kLongestSettleSeconds = 120;
constexpr double kSettleStepSeconds = 0.5;

void CheckAmounts() {
  for (MetaEntity& currency : MetaCtx().GetGroup(MetaMatcher::Currency)) {
    const double amount = currency.currency().amount;
    // The test for finite numbers is needed beside the comparison: NaN < 0 is false, so NaN would
    // pass as a valid balance.
    if (!std::isfinite(amount) || amount < 0) throw Error("The balance of {} is {}", currency.uniqueId().id, amount);
  }
  if (!MetaCtx().hasWarehouse()) return;
  for (const auto& [id, count] : MetaCtx().warehouse().plants) {
    if (count < 0) throw Error("The barn holds {} of {}", count, id);
  }
}

bool SomethingFlies() {
  const FlyingObjectModule* const flying = UIManager::FindModule<FlyingObjectModule>();
  return flying && flying->HasFlyingObject();
}

// The first counter whose text is not its stored amount, as "gold shows 10 of 12".
std::optional<std::string> WrongCounter() {
  for (const Object* object : Sight::VisibleObjects()) {
    const CurrencyViewModel* const counter = object->Find<CurrencyViewModel>();
    const Object* const label = counter ? object->FindDescendant("Label") : nullptr;
    if (!label || !label->Find<Text>()) continue;
    const std::string& id = counter->GetCurrency();
    // Rounded as a whole number before it is formatted: in the default mode halves go to the even
    // side, so 12.5 is compared as 12 and 13.5 as 14. The saturating cast keeps a balance beyond
    // the range of int64_t from being an undefined conversion.
    const std::string stored =
        NumberExtensions::FormatString(SaturateCast<int64_t>(std::nearbyint(CurrencyExtensions::GetCurrency(id))));
    if (const std::string shown = label->Get<Text>().PlainText(); shown != stored)
      return fmt::format("The counter {} of {} shows {}, but {} is stored", object->Path(), id, shown, stored);
  }
  return std::nullopt;
}

// A change made late in a frame reaches the counters in the next one.
void CheckCounters(Driver& driver) {
  // Counters may lag behind while something flies, so they are not judged then. Only a mismatch
  // costs an extra frame, and as that frame can start a flight, the question is asked again before
  // throwing.
  if (SomethingFlies() || !WrongCounter()) return;
  driver.Frames();
  if (SomethingFlies()) return;
  if (const std::optional<std::string> wrong = WrongCounter()) throw Error("{}", *wrong);
}

// Lists what is still going on; an empty text means settled. IsSettled is built on it, so the
// error message of Settle names exactly the conditions that kept it waiting.
std::string Unsettled(const Driver& driver) {
  std::string what;
  if (!driver.TopPopup().empty()) what += fmt::format(" the popup {} is open;", driver.TopPopup());
  if (ChapterQueue().HasAction())
    what += fmt::format(" the \"chapter\" queue holds {} actions;", ChapterQueue().GetNumberOfAction() + 1);
  if (SomethingFlies()) what += " something flies;";
  return what;
}

bool IsSettled(const Driver& driver) { return Unsettled(driver).empty(); }

void Settle(Driver& driver) {
  // One number from the engine's generator seeds a separate one, so the choice of buttons follows
  // from the seed of the run.
  RandomGenerator random(EngineRandom().Next());
  for (double waited = 0; !IsSettled(driver); waited += kSettleStepSeconds) {
    if (waited >= kLongestSettleSeconds)
      throw Error("After {} s of closing what was open:{}", kLongestSettleSeconds, Unsettled(driver));
    // The continue still adds a step to `waited`, though no Wait has run. A tutorial that keeps
    // offering its button therefore ends too, after at most 120 / 0.5 = 240 rounds.
    if (GameServices::Tutorial().IsTutorialActive() && TapAnyLive(driver, Sight::Named("TutorialOk"), random)) continue;
    // The result is ignored: a popup without a live button yet, such as one still opening, gets
    // another half second.
    if (!driver.TopPopup().empty()) TapOutOfPopup(driver, random);
    driver.Wait(kSettleStepSeconds);
  }
}

}  // namespace

bool TapAnyLive(Driver& driver, std::vector<Object*> objects, RandomGenerator& random) {
  std::erase_if(objects, [](const Object* object) { return !Sight::IsLiveButton(*object); });
  if (objects.empty()) return false;
  // Range has to leave out its upper bound for whole numbers, as the size itself is no valid
  // index.
  const Object& button = *objects[random.Range(0, static_cast<int>(objects.size()))];
  driver.TapAt(Driver::FromPixels(*Sight::TouchPoint(button)));
  return true;
}

bool TapOutOfPopup(Driver& driver, RandomGenerator& random) {
  return TapAnyLive(driver, Sight::Named("Collect"), random) || TapAnyLive(driver, Sight::Named("Close"), random) ||
         TapAnyLive(driver, Sight::LiveButtons(), random);
}

void WhilePlaying(Driver& driver) {
  CheckAmounts();
  CheckCounters(driver);
}

void AfterPlaying(Driver& driver) {
  // IsRunning comes first because GetEngine throws without an engine. A game that is about to quit
  // plays no more frames, so settling it could not succeed.
  if (!driver.IsRunning() || driver.GetEngine().IsQuitRequested()) return;
  Settle(driver);
  WhilePlaying(driver);
  const InputBlockerUIModule* const blocker = UIManager::FindModule<InputBlockerUIModule>();
  if (blocker && blocker->IsInputBlocked() && !GameServices::Tutorial().IsTutorialActive())
    throw Error("The input is blocked, with nothing left to wait for");
}

}  // namespace kivo::Checks
