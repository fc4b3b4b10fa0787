#include "frame/save/core_persistence_service.h"

#include "core/singleton.h"
#include "frame/save/core_keys.h"
#include "frame/save/save_health.h"
#include "frame/util/dbg.h"

namespace kivo {

CorePersistenceService::CorePersistenceService(IPersistenceService& persistenceService)
    : persistenceService_(persistenceService),
      corePersistenceDictionary_(persistenceService.Get<OrderedMap<std::string, std::string>>(PERSISTENCE_KEY)) {
  LeaveOutUnknown();
}

// No service reads a member of another name, so it would only be written back beside the one that the service makes
// anew in its place: it is left out, as a component that a record does not know is, and noted, so that the store
// keeps the file as it was.
void CorePersistenceService::LeaveOutUnknown() {
  corePersistenceDictionary_.EraseIf([](const auto& member) {
    if (CoreKeys::IsKnown(member.first)) return false;
    Singleton<SaveHealth>().NoteAltered(
        PERSISTENCE_KEY, fmt::format("'{}', which this version does not know, is left out", member.first));
    return true;
  });
}

void CorePersistenceService::OnInit() {
  AbstractService::OnInit();
  Dbg::Log("Initialization of Core Persistence Service");
}

bool CorePersistenceService::Has(const std::string& key) const {
  return corePersistenceDictionary_.Contains(key) || persistenceService_.Has(key);
}

void CorePersistenceService::Save(bool flush) {
  persistenceService_.Set(PERSISTENCE_KEY, corePersistenceDictionary_, flush);
}

}  // namespace kivo
