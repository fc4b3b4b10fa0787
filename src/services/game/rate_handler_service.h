// Asks for a store review when the player reaches the configured level: GameServices::RateHandler().
#pragma once

#include "frame/services/service.h"

namespace kivo {

class IRateService;

class RateHandlerService final : public AbstractService {
 public:
  explicit RateHandlerService(IRateService& rate) : rate_(rate) {}

  void TriggerRate();           // for the current level
  void TriggerRate(int level);  // for one that was passed on the way to it

 private:
  IRateService& rate_;
};

}  // namespace kivo
