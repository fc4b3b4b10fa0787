/*
 * Keeps the player's consent in memory and in the core save, and creates the menu that asks for
 * it. OnInit reads the saved answer and either completes at once or opens the consent panel; then
 * it is SetConsent, called by the accept button, that completes the service.
 */
#include "services/app/gdpr_service.h"

#include "engine/object/object.h"
#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/util/dbg.h"
#include "services/app/gdpr_menu.h"
#include "services/app/gdpr_settings.h"

namespace kivo {
namespace {

constexpr auto kMissingSettings = "Could not find Kivo Gdpr Settings at Resources/KivoGdprSettings";

}  // namespace

GdprService::GdprService(ICorePersistenceService& corePersistence, std::function<void()> deleteAction)
    : corePersistence_(corePersistence), deleteAction_(std::move(deleteAction)), settings_(GdprSettings::Instance()) {
  // A missing asset is only logged here; the throw comes from GetSettings, at the first use.
  if (!settings_) Dbg::LogError(kMissingSettings);
}

void GdprService::OnInit() {
  Dbg::Log("Initialization of Gdpr Service");
  isAccepted_ = corePersistence_.Get(CoreKeys::kConsent, false);
  gdprMenu_ = GetSettings().prefab.InstantiateInactive().Get<GdprMenu>();
  // The menu is created inactive so that it has its service, and its buttons are set up, before it
  // shows.
  gdprMenu_->Init({this, *this});
  isAccepted_ ? AbstractService::OnInit() : ShowConsent();
  OnConsent(isAccepted_);
}

void GdprService::SetConsent(bool val) {
  // The answer is stored before the status and the signal go out, so whoever reacts to either
  // reads the new value.
  isAccepted_ = val;
  corePersistence_.Set(CoreKeys::kConsent, val);
  SetStatus(ServiceStatus::INITIALIZED);
  OnConsent(val);
  Dbg::Log("Gdpr set consent => " + Value(val).ToText());
}

const GdprSettings& GdprService::GetSettings() const {
  if (!settings_) throw Error(kMissingSettings);
  return *settings_;
}

void GdprService::ShowPrivacy() { gdprMenu_->ShowPrivacy(); }

void GdprService::ShowConsent() { gdprMenu_->ShowConsent(); }

}  // namespace kivo
