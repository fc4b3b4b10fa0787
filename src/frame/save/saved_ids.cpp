/*
 * Looks ids up in the configuration context; when Keep finds no entry of the wanted kinds it
 * reports that to SaveHealth and returns false, which leaves the mending to the caller.
 */
#include "frame/save/saved_ids.h"

#include <algorithm>

#include "core/singleton.h"
#include "entities/contexts.h"
#include "frame/save/save_health.h"

namespace kivo::SavedIds {

bool Configured(std::string_view id, std::initializer_list<int> kinds) {
  const ConfigEntityRef config = ConfigCtx().GetEntityWithUniqueId(id);
  // The entry is tested first, so a missing one is not asked for components.
  return config &&
         (std::empty(kinds) || std::ranges::any_of(kinds, [&](int kind) { return config->HasComponent(kind); }));
}

bool Keep(std::string_view id, std::initializer_list<int> kinds, std::string_view record, std::string_view what,
          std::string_view mended) {
  if (Configured(id, kinds)) return true;
  Singleton<SaveHealth>().NoteAltered(record,
                                      fmt::format("'{}', {}, names nothing configured, and {}", id, what, mended));
  return false;
}

}  // namespace kivo::SavedIds
