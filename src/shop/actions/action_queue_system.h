// Drives the action queues. It is the last system of the frame, so actions see what all the others have done.
#pragma once

#include "ecs/system.h"
#include "shop/actions/action_queue.h"

namespace kivo {

class ActionQueueSystem final : public System {
 public:
  explicit ActionQueueSystem(ActionQueueService& service) : service_(service) {}
  void Execute() override { service_->Update(); }

 private:
  Ref<ActionQueueService> service_;
};

}  // namespace kivo
