/*
 * Launches flying objects paused in Create, lets them go when the action's turn comes and
 * completes once each has arrived or been destroyed. The derived actions choose what to Prepare;
 * the base class keeps the records and polls them.
 */
#include "shop/actions/flying_actions.h"

#include "engine/object/random.h"
#include "frame/constants.h"
#include "ui/flying/flying_object_helper.h"
#include "ui/flying/flying_object_module.h"

namespace kivo {

void FlyingAction::Prepare(FlyingRecord data) {
  // The record that is launched is also the one kept, so Update can read its flags.
  FlyingObjectHelper::Launch(spawnedObjects_.emplace_back(std::move(data)), /*createPaused=*/true);
}

void FlyingAction::Start() {
  for (const FlyingRecord& data : spawnedObjects_) FlyingObjectHelper::Module().ResumeFlyingObject(data);
}

void FlyingAction::Update() {
  // Also true of an empty list, so an action with an amount of 0 completes on its first Update.
  if (std::ranges::all_of(spawnedObjects_,
                          [](const FlyingRecord& data) { return data->isReached || data->isDestroyed; }))
    CompleteAction();
}

void CreateFlyingObjectAction::Create() {
  constexpr int kMostObjects = 20;
  for (int i = 0; i < std::min(amount_, kMostObjects); ++i) Prepare(data_());
}

void CreateCurrencyFlyingObjectAction::Create() {
  constexpr int kMostCoins = 10;
  constexpr Vec2 kScatter{0.095f, 0.015f};
  for (const auto& coin : FlyingObjectHelper::MakeCoins(currencyId_, static_cast<float>(amount_), kMostCoins)) {
    // From a start at (0.5, 0.5) the coins begin between 0.405 and 0.595 across and between 0.485
    // and 0.515 up.
    coin->startViewportPosition = viewportPosition_ + kScatter * EngineRandom().InsideUnitCircle();
    if (!targetId_.empty()) coin->targetId = targetId_;
    Prepare(coin);
  }
}

void CreateCurrencyFlyingObjectAction::Start() {
  FlyingAction::Start();
  // Launched without Prepare, so the action does not wait for the text. It names the full amount,
  // however few coins fly.
  const auto text = std::make_shared<TextFlyingObjectData>();
  text->startViewportPosition = viewportPosition_;
  text->text = fmt::format("<size=96>+{0}", amount_);
  FlyingObjectHelper::Launch(text);
}

void CreateStarFlyingObjectAction::Create() {
  const auto star = FlyingObjectHelper::MakeCoins(Constants::Currency::STAR, 1, 1).at(0);
  star->xPercent = 0.72f;
  star->startViewportPosition = {0.5f, 0.3f};
  Prepare(star);
}

}  // namespace kivo
