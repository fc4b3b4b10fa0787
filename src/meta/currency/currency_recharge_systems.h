// Refill a currency that has a CurrencyRechargeConfig, one unit at a time, up to its cap.
// None of the game's currencies has one, so these are not among the game's systems.
#pragma once

#include "entities/contexts.h"

namespace kivo {

// Keeps a timer on exactly those currencies that are below their cap.
class StartCurrencyRechargeSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit StartCurrencyRechargeSystem(Contexts& contexts);

 private:
  bool Filter(MetaEntity& currency) override;
  void Execute(const MetaEntities& currencies) override;
};

class ITimeService;

// Runs the timers. Listeners hear of one once a second, which is as often as a countdown changes.
class CurrencyRechargeSystem final : public System {
 public:
  CurrencyRechargeSystem(Contexts& contexts, const ITimeService& time);

  void Execute() override;

 private:
  const ITimeService& time_;
  MetaGroup recharging_;
};

}  // namespace kivo
