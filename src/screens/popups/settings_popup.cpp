#include "screens/popups/settings_popup.h"

#include "engine/text/text.h"
#include "frame/services/app_services.h"
#include "screens/settings/link_settings.h"
#include "screens/settings/settings_controls.h"
#include "services/app/user_service.h"

namespace kivo {

void SettingsPopup::Describe(Class<SettingsPopup>& c) {
  c.Base<UIPopup>();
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
  if (++count_ <= kTapsThatShowNothing) return;
  secretInfoContainer_->SetActive(true);
  abTestInfo_->SetText(GetAbTestPayload(AppServices::CrmService().GetTests()));
}

}  // namespace kivo
