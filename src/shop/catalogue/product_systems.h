// The life of an offer: it is put on sale, and then runs out or is renewed on its schedule.
#pragma once

#include "entities/contexts.h"

namespace kivo {

class ITimeService;

// Gives each product its entity or trigger at the start, and starts the clock of whatever comes on offer.
class InitializeShopProductsSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit InitializeShopProductsSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::ShopProduct.Added()) {}
  void Initialize() override;

 private:
  bool Filter(MetaEntity& offer) override { return offer.isShopProduct(); }
  void Execute(const MetaEntities& offers) override;
};

// Counts limited offers down, and withdraws them when their time is over.
class TimedShopProductTimeSystem final : public System {
 public:
  TimedShopProductTimeSystem(Contexts& contexts, const ITimeService& time)
      : offers_(contexts.meta().GetGroup(MetaMatcher::TimedShopProduct)), time_(time) {}
  void Execute() override;

 private:
  MetaGroup offers_;
  const ITimeService& time_;
};

// Marks an offer as refreshed when its date has passed. The count-down only says when to look at the calendar.
class RefreshingShopProductSystem final : public System {
 public:
  explicit RefreshingShopProductSystem(Contexts& contexts)
      : offers_(contexts.meta().GetGroup(MetaMatcher::RefreshingShopProduct)) {}
  void Execute() override;

 private:
  MetaGroup offers_;
};

}  // namespace kivo
