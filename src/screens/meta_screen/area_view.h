// An object that keeps to another's x position, such as scenery that moves with a page.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class AreaView final : public Component {
 public:
  void SetConstraint(Ref<Object> source) { source_ = std::move(source); }

  void OnLateUpdate() override {
    if (source_) Owner().SetPosition(Vec2(source_->Position().x, Owner().Position().y));
  }

 private:
  Ref<Object> source_;
};

}  // namespace kivo
