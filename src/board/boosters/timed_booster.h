// The four timed boosters behind one face. Each goes round from ready to active to recharging, and keeps its place in
// a component of its own, since those are the keys of saved games.
#pragma once

#include <string>

#include "entities/fwd.h"
#include "entities/records/enums.h"

namespace kivo {

enum class BoosterType { SeedRain, LuckySeed, RichPlants, DoubleSeed };

struct BoosterPhase {
  float timer = 0;  // seconds into the state; granted time starts an active phase below zero
  BoosterState state = BoosterState::READY;
};

struct BoosterTerms {
  float duration = 0;
  float rechargeDuration = 0;
  float rechargeCost = 0;  // diamonds for a whole recharge
};

enum class BoosterPayment { Spare, Diamonds, TooPoor };

class TimedBooster {
 public:
  constexpr explicit TimedBooster(BoosterType type) : type_(type) {}

  BoosterType Type() const { return type_; }
  std::string Id() const;        // also that of the currency that counts its spares
  MetaEntityRef Entity() const;  // empty until the player's data is loaded
  BoosterPhase Phase() const;
  BoosterTerms Terms() const;
  int UnlockLevel() const;
  bool IsLocked() const;

  // What is left of the active phase or the recharge, and how long the active phase is with the time granted.
  float SecondsLeft() const;
  float ActiveTime() const;
  float Price() const;  // of what is left of the recharge: whole diamonds, at least one

  void Advance(float seconds) const;  // by at most one state
  void Activate() const;              // free, whatever the state
  BoosterPayment Purchase() const;    // activates, for a spare if there is one
  void Reset() const;

 private:
  BoosterType type_;
};

}  // namespace kivo
