// Asks for the player's consent to the privacy terms, and shows the privacy screen on request.
// Until the player accepts, this service stays INITIALIZING, and so holds up the whole start-up.
#pragma once

#include <functional>
#include <memory>

#include "core/signal.h"
#include "frame/services/service.h"

namespace kivo {

class GdprMenu;
class ICorePersistenceService;
struct GdprSettings;

class IGdprService {
 public:
  virtual ~IGdprService() = default;
  virtual bool GetConsent() const = 0;
  virtual void SetConsent(bool val) = 0;
  virtual const GdprSettings& GetSettings() const = 0;  // throws when the asset is missing

  // Deletes all the player's data and quits.
  virtual const std::function<void()>& GetDeleteAction() const = 0;

  virtual void ShowPrivacy() = 0;

  Signal<bool> OnConsent;
};

class GdprService final : public AbstractService, public IGdprService {
 public:
  GdprService(ICorePersistenceService& corePersistence, std::function<void()> deleteAction);

  void OnInit() override;
  bool GetConsent() const override { return isAccepted_; }
  void SetConsent(bool val) override;
  const GdprSettings& GetSettings() const override;
  const std::function<void()>& GetDeleteAction() const override { return deleteAction_; }
  void ShowPrivacy() override;
  void ShowConsent();

 private:
  ICorePersistenceService& corePersistence_;
  std::function<void()> deleteAction_;
  std::shared_ptr<const GdprSettings> settings_;
  Ref<GdprMenu> gdprMenu_;
  bool isAccepted_ = false;
};

}  // namespace kivo
