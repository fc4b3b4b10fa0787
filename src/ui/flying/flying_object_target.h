// Marks an interface element that flying objects can be sent to by id. It must exist when the interface starts.
//
//   "FlyingObjectTarget": { "id": "Warehouse", "onReached": "Play" }
#pragma once

#include "core/signal.h"
#include "engine/object/references.h"

namespace kivo {

class FlyingObjectModule;

class FlyingObjectTarget final : public Component {
 public:
  static void Describe(Class<FlyingObjectTarget>& c);

  const std::string& Id() const { return id_; }
  bool IsDynamic() const { return dynamic_; }

  void OnRegistered(FlyingObjectModule& module);
  void OnUpdate() override;

  Signal<const std::string&> OnPositionChanged;  // with the id; only a dynamic target raises it

 private:
  std::string id_;
  ActionList onReached_;  // at each arrival
  bool dynamic_ = false;  // it can move, and the objects bound for it should follow
  Vec2 lastPosition_{0, 0};
};

}  // namespace kivo
