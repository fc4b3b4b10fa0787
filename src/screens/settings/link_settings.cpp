/*
 * Names the link fields for the settings asset and reads them through Current, which hands out a
 * copy, so callers need no null check. The chat link is read afresh at each click, after the click
 * has been reported.
 */
#include "screens/settings/link_settings.h"

#include "frame/services/game_services.h"
#include "platform/desktop.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {

void LinkSettings::Describe(Class<LinkSettings>& c) {
  c.Base<KivoSettingsObject>();
  c.Field("supportLink", &LinkSettings::supportLink);
  c.Field("chatLink", &LinkSettings::chatLink);
}

LinkSettings LinkSettings::Current() {
  const auto settings = Instance();
  return settings ? *settings : LinkSettings();
}

void OpenChatInvitation() {
  GameServices::AnalyticsHandler().SendUIClickEvent("discord");
  OpenUrl(LinkSettings::Current().chatLink);
}

}  // namespace kivo
