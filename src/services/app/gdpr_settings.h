// The consent screen's template, and the web pages that it links to.
#pragma once

#include "engine/object/template.h"
#include "frame/services/settings.h"

namespace kivo {

struct GdprSettings final : SettingsAsset<GdprSettings> {
  static constexpr const char* path = "KivoGdprSettings";

  static void Describe(Class<GdprSettings>& c) {
    c.Base<KivoSettingsObject>();
    c.Field("prefab", &GdprSettings::prefab);
    c.Field("privacyLink", &GdprSettings::privacyLink);
    c.Field("termsOfServiceLink", &GdprSettings::termsOfServiceLink);
  }

  std::string VisibleName() const override { return "Gdpr"; }

  Template prefab;  // with a GdprMenu on its root
  std::string privacyLink;
  std::string termsOfServiceLink;
};

}  // namespace kivo
