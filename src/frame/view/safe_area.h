// Keeps a panel out of the way of notches and system bars. The panel's parent must fill the screen.
#pragma once

#include <string>
#include <vector>

#include "core/math.h"
#include "engine/object/component.h"

namespace kivo {

class SafeArea final : public Component {
 public:
  // The safe area of a device to try layouts against, as fractions of the screen.
  struct SimData {
    std::string device;
    Rect portraitRect;
    Rect landscapeRect;
  };

  // The device to simulate, or an empty name for none. It counts only while the developer tools are on.
  static void SetSimulator(std::string device);
  static void RefreshSafeArea();  // of all panels
  static void PrintSafeArea();    // to the console

  Rect GetSafeArea() const;  // in pixels
  void ApplySafeArea(const Rect& r);
  void Refresh();

  void OnAwake() override;

 private:
  Routine RefreshOnceSettled();

  std::vector<SimData> devices_{
      {"iPhoneX", {{0, 34.f / 812}, {1, 768.f / 812}}, {{44.f / 812, 21.f / 375}, {768.f / 812, 1}}}};
  Rect lastSafeArea_{};
};

}  // namespace kivo
