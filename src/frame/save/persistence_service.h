// A save store in the stored preferences instead of the database: one preference for each key.
#pragma once

#include "frame/save/persistence.h"
#include "frame/services/service.h"

namespace kivo {

class PersistenceService final : public AbstractService, public IPersistenceService {
 public:
  void OnInit() override;
  std::optional<std::string> GetText(const std::string& key) const override;
  void SetText(const std::string& key, std::string text, bool flush) override;
  void Remove(const std::string& key) override;
  void RemoveAll() override;  // all preferences of the application, whoever set them
};

}  // namespace kivo
