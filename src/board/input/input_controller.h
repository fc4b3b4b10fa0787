// Turns one finger at a time into input entities. A second finger that moves ends the touch.
#pragma once

#include <optional>

#include "engine/object/component.h"

namespace kivo {

struct Finger;

class InputController final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFingerDown(const Finger& finger);
  void OnFingerUpdate(const Finger& finger);
  void OnFingerUp(const Finger& finger);
  void EndTouch(const Finger& finger);

  std::optional<int64_t> currentFinger_;
};

}  // namespace kivo
