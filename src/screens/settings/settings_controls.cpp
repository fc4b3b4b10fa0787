/*
 * Connects the settings widgets to the services that hold the choices. Refresh carries state from
 * the services and link settings to the widgets, while the toggle handlers carry a new value
 * straight back to its service. The component keeps no copy of any choice, so Refresh has to run
 * again to show one that was changed elsewhere.
 */
#include "screens/settings/settings_controls.h"

#include "core/app_info.h"
#include "core/singleton.h"
#include "engine/text/text.h"
#include "frame/services/app_services.h"
#include "platform/desktop.h"
#include "screens/settings/link_settings.h"
#include "services/app/audio_service.h"
#include "services/app/gdpr_service.h"
#include "services/app/notification_service.h"
#include "ui/animation/animated_toggle.h"

namespace kivo {

void SettingsControls::Describe(Class<SettingsControls>& c) {
  c.Base<Component>();
  c.Field("soundEffectsToggle", &SettingsControls::soundEffectsToggle_);
  c.Field("musicToggle", &SettingsControls::musicToggle_);
  c.Field("notificationToggle", &SettingsControls::notificationToggle_);
  c.Field("hapticToggle", &SettingsControls::hapticToggle_);
  c.Field("hapticContainer", &SettingsControls::hapticContainer_);
  c.Field("supportButton", &SettingsControls::supportButton_);
  c.Field("chatButton", &SettingsControls::chatButton_);
  c.Field("buildInfo", &SettingsControls::buildInfo_);
  c.Action("OnSoundsEffect", &SettingsControls::OnSoundsEffect);
  c.Action("OnMusic", &SettingsControls::OnMusic);
  c.Action("OnNotification", &SettingsControls::OnNotification);
  // This action and the next need nothing from the component. The support link is read when the
  // button is pressed, not when the page is shown.
  c.Action("OnPrivacy", [](SettingsControls&) { AppServices::Gdpr().ShowPrivacy(); });
  c.Action("OnSupport", [](SettingsControls&) { OpenUrl(LinkSettings::Current().supportLink); });
}

void SettingsControls::Refresh(std::string_view moreBuildInfo) {
  soundEffectsToggle_->SetValue(AppServices::Audio().IsEffectsEnabled());
  musicToggle_->SetValue(AppServices::Audio().IsMusicEnabled());
  notificationToggle_->SetValue(AppServices::Notification().isNotificationsEnable());
  // Haptics have no handler above either: the toggle is set to off and its whole container hidden.
  hapticToggle_->SetValue(false);
  hapticContainer_->SetActive(false);  // there is nothing to vibrate

  // One copy serves both buttons, so they are judged by the same settings.
  const LinkSettings links = LinkSettings::Current();
  supportButton_->SetActive(!links.supportLink.empty());
  chatButton_->SetActive(!links.chatLink.empty());

  // Without core settings the line keeps the text it had.
  if (const auto core = CoreSettings::Instance()) {
    // No separator is put before the extra text, so the caller brings its own: version 1.2, build
    // 34 and " dev" give "Version: 1.2 BuildNumber: 34 dev".
    buildInfo_->SetText(
        fmt::format("Version: {} BuildNumber: {}{}", Singleton<AppInfo>().version, core->buildNumber, moreBuildInfo));
  }
}

void SettingsControls::OnSoundsEffect(bool isOn) { AppServices::Audio().EnableEffects(isOn); }

void SettingsControls::OnMusic(bool isOn) { AppServices::Audio().EnableMusic(isOn); }

void SettingsControls::OnNotification(bool isOn) { AppServices::Notification().EnableNotifications(isOn); }

}  // namespace kivo
