/*
 * Passes the user id to the settings controls before the popup appears, and after enough taps
 * reveals a box with the player's test variants as JSON. The box starts hidden, and the tap count
 * is kept in the popup object and never reset.
 */
#include "screens/popups/settings_popup.h"

#include "engine/object/rect_transform.h"
#include "engine/text/text.h"
#include "frame/services/app_services.h"
#include "screens/settings/link_settings.h"
#include "screens/settings/settings_controls.h"
#include "services/app/user_service.h"

namespace kivo {

void SettingsPopup::Describe(Class<SettingsPopup>& c) {
  c.Base<UIPopup>();
  c.Field("window", &SettingsPopup::window_);
  c.Field("controls", &SettingsPopup::controls_);
  c.Field("secretInfoContainer", &SettingsPopup::secretInfoContainer_);
  c.Field("abTestInfo", &SettingsPopup::abTestInfo_);
  c.Action("OpenDiscord", [](SettingsPopup&) { OpenChatInvitation(); });
  c.Action("ShowSecretInfo", &SettingsPopup::ShowSecretInfo);
}

std::string SettingsPopup::GetAbTestPayload(const ICrmService::Tests& tests) {
  Json variants = Json::Object();
  for (const auto& [key, test] : tests) {
    if (test.variant) variants[key] = test.variant->key;
  }
  return variants.Dump();
}

void SettingsPopup::OnBeforeAppear() { controls_->Refresh("\n UserId:" + AppServices::UserService().GetUserId()); }

void SettingsPopup::ShowSecretInfo() {
  // Taps 1 to 10 end here; the 11th reveals the box, and later ones only rewrite its text.
  if (++count_ <= kTapsThatShowNothing) return;
  // This has to come before SetActive(true): a box still hidden means that the window has not
  // grown yet.
  if (!secretInfoContainer_->IsActive()) MakeRoomForSecretInfo();
  secretInfoContainer_->SetActive(true);
  abTestInfo_->SetText(GetAbTestPayload(AppServices::CrmService().GetTests()));
}

// The window grows by the box, which stands at its foot, so that the box covers neither the switches nor the version.
void SettingsPopup::MakeRoomForSecretInfo() {
  // A box 200 high adds 220 to the window's height; the width stays.
  const float room = secretInfoContainer_->Rectangle().SizeDelta().y + kSecretInfoSpacing;
  window_->SetSizeDelta(window_->SizeDelta() + Vec2(0, room));
}

}  // namespace kivo
