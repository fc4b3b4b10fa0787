// Takes the frame's purchase requests: charges, grants and records each, or drops it without a trace.
// Like requests that are paid with keys make one purchase, so that many chests open in one go.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class PurchaseCurrencyShopProductSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit PurchaseCurrencyShopProductSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::PurchaseCurrencyShopProduct.Added()) {}

 private:
  bool Filter(MetaEntity& request) override { return request.hasPurchaseCurrencyShopProduct(); }
  void Execute(const MetaEntities& requests) override;
};

}  // namespace kivo
