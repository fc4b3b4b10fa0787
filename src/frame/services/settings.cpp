/*
 * Ties JSON keys to members: the quoted names must match the assets, whatever the members are
 * called.
 */
#include "frame/services/settings.h"

namespace kivo {

void KivoSettingsObject::Describe(Class<KivoSettingsObject>& c) { c.Field("Priority", &KivoSettingsObject::priority_); }

void CoreSettings::Describe(Class<CoreSettings>& c) {
  // Adds the base's Priority key, though CoreSettings::Priority() returns -1 whatever that key
  // holds.
  c.Base<KivoSettingsObject>();
  c.Field("bundleId", &CoreSettings::bundleId);
  c.Field("iosAppId", &CoreSettings::iosAppId);
  c.Field("sha1", &CoreSettings::sha1);
  c.Field("sha256", &CoreSettings::sha256);
  c.Field("buildNumber", &CoreSettings::buildNumber);
  c.Field("branch", &CoreSettings::branch);
}

}  // namespace kivo
