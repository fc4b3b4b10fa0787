// Where the backend is, and the key that the game signs its requests with. Both are empty as the game ships.
#pragma once

#include "frame/services/settings.h"
#include "services/app/backend/http_client.h"

namespace kivo {

struct BackendSettings final : SettingsAsset<BackendSettings> {
  static constexpr const char* path = "KivoBackendSettings";

  static void Describe(Class<BackendSettings>& c) {
    c.Base<KivoSettingsObject>();
    c.Field("abTestAddress", &BackendSettings::abTestAddress);
    c.Field("abTestKey", &BackendSettings::abTestKey);
    c.Field("timeoutSeconds", &BackendSettings::timeoutSeconds);
  }

  std::string VisibleName() const override { return "Backend"; }

  std::string abTestAddress;
  std::string abTestKey;  // never sent and never logged
  int timeoutSeconds = Defaults::DefaultTimeoutInSec;
};

}  // namespace kivo
