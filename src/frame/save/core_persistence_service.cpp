#include "frame/save/core_persistence_service.h"

#include "frame/util/dbg.h"

namespace kivo {

CorePersistenceService::CorePersistenceService(IPersistenceService& persistenceService)
    : persistenceService_(persistenceService),
      corePersistenceDictionary_(persistenceService.Get<OrderedMap<std::string, std::string>>(PERSISTENCE_KEY)) {}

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
