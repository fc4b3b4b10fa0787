// The game's settings. Tapping the version line more than ten times shows the player's A/B tests, for support.
#pragma once

#include "services/app/backend/crm_service.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class RectTransform;
class SettingsControls;
class Text;

class SettingsPopup final : public UIPopup<> {
 public:
  static void Describe(Class<SettingsPopup>& c);

  // A JSON object from each test's key to that of the player's variant. Tests without one are left out.
  static std::string GetAbTestPayload(const ICrmService::Tests& tests);

 private:
  static constexpr int kTapsThatShowNothing = 10;
  static constexpr float kSecretInfoSpacing = 20;

  void OnInitialized() override { secretInfoContainer_->SetActive(false); }
  void OnBeforeAppear() override;
  void ShowSecretInfo();
  void MakeRoomForSecretInfo();

  Ref<RectTransform> window_;
  Ref<SettingsControls> controls_;
  Ref<Object> secretInfoContainer_;
  Ref<Text> abTestInfo_;
  int count_ = 0;
};

}  // namespace kivo
