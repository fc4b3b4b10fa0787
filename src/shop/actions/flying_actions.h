// Steps of an action queue that send objects flying and wait until they have arrived.
#pragma once

#include <functional>

#include "shop/actions/action_queue.h"
#include "ui/flying/flying_object_data.h"

namespace kivo {

// The objects are made, paused, when the action is pushed, so that the counters allow for them from then on.
class FlyingAction : public AbstractAction {
 public:
  void Start() override;
  void Update() final;

 protected:
  void Prepare(FlyingRecord data);

 private:
  std::vector<FlyingRecord> spawnedObjects_;
};

class CreateFlyingObjectAction final : public FlyingAction {
 public:
  CreateFlyingObjectAction(std::function<FlyingRecord()> data, int amount) : data_(std::move(data)), amount_(amount) {}
  void Create() override;

 private:
  std::function<FlyingRecord()> data_;
  int amount_;
};

// Coins and a rising "+amount". Without a target they go to the currency's own.
class CreateCurrencyFlyingObjectAction final : public FlyingAction {
 public:
  CreateCurrencyFlyingObjectAction(std::string currencyId, int amount, Vec2 viewportPosition, std::string targetId = {})
      : currencyId_(std::move(currencyId)),
        amount_(amount),
        viewportPosition_(viewportPosition),
        targetId_(std::move(targetId)) {}
  void Create() override;
  void Start() override;

 private:
  std::string currencyId_;
  int amount_;
  Vec2 viewportPosition_;
  std::string targetId_;
};

class CreateStarFlyingObjectAction final : public FlyingAction {
 public:
  void Create() override;
};

}  // namespace kivo
