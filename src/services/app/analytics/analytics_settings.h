// The identifiers of the analytics SDKs.
#pragma once

#include "frame/services/settings.h"

namespace kivo {

struct AnalyticsSettings final : SettingsAsset<AnalyticsSettings> {
  // The name of the asset under Resources, without the folder.
  static constexpr const char* path = "KivoAnalyticsSettings";

  // Ties each member to a field name, here the member's own; a new identifier needs a line here
  // besides its member.
  static void Describe(Class<AnalyticsSettings>& c) {
    c.Base<KivoSettingsObject>();
    c.Field("socialAppId", &AnalyticsSettings::socialAppId);
    c.Field("socialClientId", &AnalyticsSettings::socialClientId);
    c.Field("attributionDevKey", &AnalyticsSettings::attributionDevKey);
    c.Field("gameStatsIosGameKey", &AnalyticsSettings::gameStatsIosGameKey);
    c.Field("gameStatsIosSecretKey", &AnalyticsSettings::gameStatsIosSecretKey);
    c.Field("gameStatsAndroidGameKey", &AnalyticsSettings::gameStatsAndroidGameKey);
    c.Field("gameStatsAndroidSecretKey", &AnalyticsSettings::gameStatsAndroidSecretKey);
  }

  std::string VisibleName() const override { return "Analytics"; }
  // Changes this object in memory only; nothing is written back to the asset here.
  void SetSocialAppId(std::string id) { socialAppId = std::move(id); }

  std::string socialAppId;
  std::string socialClientId;
  // Read by AttributionSdkCallbacks when it wakes. An empty key is logged, and the SDK is
  // initialised and started all the same.
  std::string attributionDevKey;
  std::string gameStatsIosGameKey;
  std::string gameStatsIosSecretKey;
  std::string gameStatsAndroidGameKey;
  std::string gameStatsAndroidSecretKey;
};

}  // namespace kivo
