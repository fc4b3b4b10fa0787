// The switches, links and version line that the settings popup and the settings page share.
#pragma once

#include <string_view>

#include "engine/object/references.h"

namespace kivo {

class AnimatedToggle;
class Text;

class SettingsControls final : public Component {
 public:
  static void Describe(Class<SettingsControls>& c);

  // Shows the stored choices, and changes none. `moreBuildInfo` follows the version.
  void Refresh(std::string_view moreBuildInfo = {});

 private:
  Ref<AnimatedToggle> soundEffectsToggle_;
  Ref<AnimatedToggle> musicToggle_;
  Ref<AnimatedToggle> notificationToggle_;
  Ref<AnimatedToggle> hapticToggle_;
  Ref<Object> hapticContainer_;
  Ref<Object> supportButton_;
  Ref<Object> chatButton_;
  Ref<Text> buildInfo_;

  void OnSoundsEffect(bool isOn);
  void OnMusic(bool isOn);
  void OnNotification(bool isOn);
};

}  // namespace kivo
