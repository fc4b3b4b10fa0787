// Keeps the app services' small values in the save store's record "core_persistence".
#pragma once

#include "frame/save/persistence.h"
#include "frame/save/save_keys.h"
#include "frame/services/service.h"

namespace kivo {

class CorePersistenceService final : public AbstractService, public ICorePersistenceService {
 public:
  static constexpr const char* PERSISTENCE_KEY = SaveKeys::kCore;

  // Reads the record at once, and throws when it is damaged. Members of names that the app services do not keep are
  // left out.
  explicit CorePersistenceService(IPersistenceService& persistenceService);

  void OnInit() override;
  bool Has(const std::string& key) const override;
  void Remove(const std::string& key) override { corePersistenceDictionary_.Erase(key); }
  void Save(bool flush) override;

 private:
  void LeaveOutUnknown();
  const std::string* FindText(const std::string& key) const override { return corePersistenceDictionary_.Find(key); }
  void SetText(const std::string& key, std::string text) override {
    corePersistenceDictionary_.Set(key, std::move(text));
  }

  IPersistenceService& persistenceService_;
  OrderedMap<std::string, std::string> corePersistenceDictionary_;
};

}  // namespace kivo
