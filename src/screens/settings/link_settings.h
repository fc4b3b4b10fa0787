// The web pages that the game links to. A button whose link is empty is not shown.
#pragma once

#include "frame/services/settings.h"

namespace kivo {

struct LinkSettings final : SettingsAsset<LinkSettings> {
  static constexpr const char* path = "KivoLinkSettings";
  static void Describe(Class<LinkSettings>& c);

  // Empty links when the asset is missing.
  static LinkSettings Current();

  std::string VisibleName() const override { return "Links"; }

  std::string supportLink;
  std::string chatLink;  // the invitation to the players' chat server
};

// Reports the click and opens the invitation in the browser.
void OpenChatInvitation();

}  // namespace kivo
