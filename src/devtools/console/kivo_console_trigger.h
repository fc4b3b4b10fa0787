// Toggles the console on its key, or on three quick taps in a corner of the screen.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class KivoConsole;

class KivoConsoleTrigger final : public Component {
 public:
  static void Describe(Class<KivoConsoleTrigger>& c);

  void Initialize(KivoConsole& console);
  void OnUpdate() override;

 private:
  void Tap();

  Ref<Object> button_;
  float tripleTapTime_ = 0.5f;  // the longest pause between two taps, in real seconds
  Ref<KivoConsole> console_;
  float timer_ = 0;
  int tapCount_ = 0;
};

}  // namespace kivo
