#include "devtools/console/kivo_console_settings.h"

#include "engine/object/resources.h"

namespace kivo {

KivoConsoleSettings KivoConsoleSettings::Load() {
  const auto asset = Resources::Find<KivoConsoleSettings>("KivoConsoleSettings");
  return asset ? *asset : KivoConsoleSettings();
}

void KivoConsoleSettings::CommandAlias::Describe(Class<CommandAlias>& c) {
  c.Field("name", &CommandAlias::name);
  c.Field("command", &CommandAlias::command);
  c.Field("aliasCommand", &CommandAlias::aliasCommand);
  c.Field("category", &CommandAlias::category);
}

void KivoConsoleSettings::Describe(Class<KivoConsoleSettings>& c) {
  c.Field("triggerPosition", &KivoConsoleSettings::triggerPosition);
  c.Field("toggleKey", &KivoConsoleSettings::toggleKey);
  c.Field("engineLogTypes", &KivoConsoleSettings::engineLogTypes);
  c.Field("commandAliases", &KivoConsoleSettings::commandAliases);
}

}  // namespace kivo
