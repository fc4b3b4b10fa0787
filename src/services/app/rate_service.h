// Asks the store to let the player rate the game. Whether anything is shown is the store's decision.
#pragma once

#include "frame/services/service.h"

namespace kivo {

class IRateService {
 public:
  virtual ~IRateService() = default;
  virtual void RequestReview() = 0;
};

class RateService final : public AbstractService, public IRateService {
 public:
  void RequestReview() override;
};

}  // namespace kivo
