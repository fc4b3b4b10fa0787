// For trying a template out: hold F and tap to send copies of it to a target, or hold T and tap for a text.
#pragma once

#include <string>

#include "engine/object/component.h"

namespace kivo {

class FlyingObjectTest final : public Component {
 public:
  static void Describe(Class<FlyingObjectTest>& c);
  void OnUpdate() override;

 private:
  std::string assetPath_;
  std::string targetId_;
  int amount_ = 0;
};

}  // namespace kivo
