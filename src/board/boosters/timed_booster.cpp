/*
 * Runs the cycle of the timed boosters through a table of accessors with one row per type, so the
 * methods need no switch. A TimedBooster holds only its type: phase and terms are read anew from
 * the meta and config contexts, and a changed phase is written back through the row's replace.
 * Advance carries the phase on with time, Purchase pays and then calls Activate, and Reset goes
 * straight to ready. Two objects of the same type thus act on the same state.
 */
#include "board/boosters/timed_booster.h"

#include <array>
#include <cmath>

#include "board/boosters/booster_extensions.h"
#include "entities/contexts.h"
#include "frame/services/game_services.h"
#include "meta/currency/currency_extensions.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {
namespace {

using enum BoosterState;

// Plain function pointers, which lambdas without captures convert to, let the table be constexpr;
// the contexts are not touched until a row's function is called.
struct Kind {
  const char* id;
  const char* readyEventId;
  int (*unlockLevel)();
  MetaEntityRef (*entity)();
  BoosterPhase (*phase)();
  void (*replace)(BoosterPhase);
  BoosterTerms (*terms)();
};

BoosterPhase PhaseOf(const auto& booster) { return {booster.timer, booster.state}; }
BoosterTerms TermsOf(const auto& config) { return {config.duration, config.rechargeDuration, config.rechargeCost}; }

// In the order of BoosterType. Analytics knows rich plants' "ready" event, and only that, as "rich_plant".
constexpr std::array kKinds{
    Kind{"seed_rain", "seed_rain", BoosterHelper::GetSeedRainUnlockLevel, [] { return MetaCtx().seedRainEntity(); },
         [] { return PhaseOf(MetaCtx().seedRain()); },
         [](BoosterPhase p) { MetaCtx().ReplaceSeedRain(p.timer, p.state); },
         [] { return TermsOf(ConfigCtx().seedRainConfig()); }},
    Kind{"lucky_seed", "lucky_seed", BoosterHelper::GetLuckySeedUnlockLevel, [] { return MetaCtx().luckySeedEntity(); },
         [] { return PhaseOf(MetaCtx().luckySeed()); },
         [](BoosterPhase p) { MetaCtx().ReplaceLuckySeed(p.timer, p.state); },
         [] { return TermsOf(ConfigCtx().luckySeedConfig()); }},
    Kind{"rich_plants", "rich_plant", BoosterHelper::GetRichPlantsUnlockLevel,
         [] { return MetaCtx().richPlantsEntity(); }, [] { return PhaseOf(MetaCtx().richPlants()); },
         [](BoosterPhase p) { MetaCtx().ReplaceRichPlants(p.timer, p.state); },
         [] { return TermsOf(ConfigCtx().richPlantsConfig()); }},
    Kind{"double_seed", "double_seed", BoosterHelper::GetDoubleSeedUnlockLevel,
         [] { return MetaCtx().doubleSeedEntity(); }, [] { return PhaseOf(MetaCtx().doubleSeed()); },
         [](BoosterPhase p) { MetaCtx().ReplaceDoubleSeed(p.timer, p.state); },
         [] { return TermsOf(ConfigCtx().doubleSeedConfig()); }},
};

// The enum's value is the index and is not checked, so a new BoosterType needs its row at the same
// place in the table.
const Kind& KindOf(BoosterType type) { return kKinds[static_cast<size_t>(type)]; }

}  // namespace

std::string TimedBooster::Id() const { return KindOf(type_).id; }
MetaEntityRef TimedBooster::Entity() const { return KindOf(type_).entity(); }
// Without an entity the default phase stands in, timer 0 and READY, so SecondsLeft gives 0 and
// Advance does nothing.
BoosterPhase TimedBooster::Phase() const { return Entity() ? KindOf(type_).phase() : BoosterPhase(); }
BoosterTerms TimedBooster::Terms() const { return KindOf(type_).terms(); }
int TimedBooster::UnlockLevel() const { return KindOf(type_).unlockLevel(); }
bool TimedBooster::IsLocked() const { return MetaCtx().playerLevel().currentLevel < UnlockLevel(); }

float TimedBooster::SecondsLeft() const {
  const auto [timer, state] = Phase();
  if (state == READY) return 0;
  // The timer counts up and may start below zero: with a duration of 60 and a timer of -30, 90
  // seconds are left.
  return std::max((state == ACTIVE ? Terms().duration : Terms().rechargeDuration) - timer, 0.f);
}

float TimedBooster::ActiveTime() const {
  const MetaEntityRef entity = Entity();
  if (!entity || !entity->hasBonusTime()) return Terms().duration;
  // A grant on top of a running phase leaves more than was granted.
  return std::max(entity->bonusTime().value, Terms().duration - Phase().timer);
}

float TimedBooster::Price() const {
  const BoosterTerms terms = Terms();
  // Keeps the division below from a zero divisor.
  if (terms.rechargeDuration <= 0) return 1;
  // At a cost of 10 for 300 seconds, 100 seconds left come to 3.33 and so 3 diamonds; 10 seconds
  // left round to 0 and are raised to 1.
  return std::max(std::nearbyint(terms.rechargeCost * SecondsLeft() / terms.rechargeDuration), 1.f);
}

void TimedBooster::Advance(float seconds) const {
  BoosterPhase phase = Phase();
  if (phase.state == READY) return;
  const BoosterTerms terms = Terms();
  phase.timer += seconds;
  if (phase.state == ACTIVE && phase.timer > terms.duration) {
    // The overshoot counts towards the recharge: a timer of 59 advanced by 5 against a duration of
    // 60 starts it at 4. The bonus time belongs to the active phase and ends with it.
    phase = {phase.timer - terms.duration, RECHARGE};
    if (Entity()->hasBonusTime()) Entity()->RemoveBonusTime();
  } else if (phase.state == RECHARGE && phase.timer > terms.rechargeDuration) {
    // Ready has no clock, so the overshoot is dropped here.
    phase = {0, READY};
    GameServices::AnalyticsHandler().SendBoosterEvent(KindOf(type_).readyEventId, "ready");
  }
  KindOf(type_).replace(phase);
}

void TimedBooster::Activate() const {
  KindOf(type_).replace({0, ACTIVE});
  GameServices::AnalyticsHandler().SendBoosterEvent(Id(), "activated");
}

BoosterPayment TimedBooster::Purchase() const {
  using namespace CurrencyExtensions;
  // Kept in a variable because spending changes the balance, and the return value still has to
  // tell which way was paid.
  const bool hasSpare = GetCurrency(Id()) >= 1;
  if (hasSpare) {
    SpendCurrency(Id(), 1, CurrencyEventData{"booster_spent", Id()});
  } else if (CanAfford("diamond", Price())) {
    // The price must be taken before Activate, which overwrites the timer and state it is worked
    // out from.
    SpendCurrency("diamond", Price(), CurrencyEventData{"booster_purchase", Id()});
  } else {
    // Leaves before Activate, so a failed purchase changes neither phase nor balance.
    return BoosterPayment::TooPoor;
  }
  Activate();
  return hasSpare ? BoosterPayment::Spare : BoosterPayment::Diamonds;
}

void TimedBooster::Reset() const {
  if (Entity()) KindOf(type_).replace({0, READY});
}

}  // namespace kivo
