// Notes when each step of start-up ends, and reports the steps, one a frame, once analytics is ready.
#pragma once

#include <deque>
#include <string>

#include "engine/object/component.h"

namespace kivo {

class AppLoadFunnelEventController final : public Component {
 public:
  static Ref<AppLoadFunnelEventController> Instance();  // the one made last

  void AddStep(std::string step);

  void OnAwake() override;
  void OnLateUpdate() override;

 private:
  struct LoadFunnelData {
    std::string step;
    float duration;  // seconds since the application started
    int frame;
  };

  std::deque<LoadFunnelData> loadFunnelEventsData_;
  bool isInitialized_ = false;
};

}  // namespace kivo
