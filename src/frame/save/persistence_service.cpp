/*
 * Reads and writes go straight to the shared Preferences singleton, with no copy of the texts held
 * here.
 */
#include "frame/save/persistence_service.h"

#include "core/singleton.h"
#include "frame/util/dbg.h"
#include "platform/preferences.h"

namespace kivo {

void PersistenceService::OnInit() {
  Dbg::Log("Initialization of Persistence Service");
  AbstractService::OnInit();
}

std::optional<std::string> PersistenceService::GetText(const std::string& key) const {
  const Preferences& preferences = Singleton<Preferences>();
  // HasKey tells a stored empty text from an absent key; only the latter makes Get return its
  // initial value.
  return preferences.HasKey(key) ? std::optional(preferences.GetString(key)) : std::nullopt;
}

void PersistenceService::SetText(const std::string& key, std::string text, bool flush) {
  Singleton<Preferences>().SetString(key, std::move(text));
  // Comes after SetString, so that this text is among what is saved.
  if (flush) Singleton<Preferences>().Save();
}

void PersistenceService::Remove(const std::string& key) { Singleton<Preferences>().DeleteKey(key); }

void PersistenceService::RemoveAll() { Singleton<Preferences>().DeleteAll(); }

}  // namespace kivo
