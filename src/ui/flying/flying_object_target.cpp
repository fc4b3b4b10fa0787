/*
 * Registers its element under its id, plays its actions when a record bound for that id reaches,
 * and reports moves of a dynamic element so that the module can re-aim.
 */
#include "ui/flying/flying_object_target.h"

#include "ui/flying/flying_object_module.h"

namespace kivo {

void FlyingObjectTarget::Describe(Class<FlyingObjectTarget>& c) {
  c.Base<Component>();
  c.Field("id", &FlyingObjectTarget::id_);
  c.Field("onReached", &FlyingObjectTarget::onReached_);
  c.Field("dynamic", &FlyingObjectTarget::dynamic_);
}

void FlyingObjectTarget::OnRegistered(FlyingObjectModule& module) {
  module.RegisterTarget(id_, Owner());
  module.OnFlyingObjectReached.Connect(*this, [this](const FlyingObjectData& data) {
    if (!id_.empty() && data.targetId == id_) onReached_.Invoke();
  });
}

void FlyingObjectTarget::OnUpdate() {
  if (!dynamic_) return;
  const Vec2 position = Owner().Position();
  // lastPosition_ starts at (0, 0), so an element anywhere else reports a move on its first
  // update.
  if (std::exchange(lastPosition_, position) != position) OnPositionChanged(id_);
}

}  // namespace kivo
