/*
 * Settles the installation's id, install date and new-install flag from the core save, and adds
 * the first two to the analytics payload. The id is made on first demand, so GetUserId also works
 * before OnInit.
 */
#include "services/app/user_service.h"

#include "frame/save/core_keys.h"
#include "frame/save/persistence.h"
#include "frame/util/dbg.h"
#include "platform/crypto.h"
#include "services/app/analytics/analytics.h"

namespace kivo {
namespace {

std::string GenerateUserId() {
  // An MD5 digest has 16 bytes, exactly what a Guid holds.
  std::string id = Guid{Md5(Guid::NewRandom().ToString())}.ToString();
  Dbg::Log("Generated user id => " + id);
  return id;
}

}  // namespace

void UserService::OnInit() {
  Dbg::Log("Initialization of User Service");
  // Consent serves as the mark of an earlier run: a player who quits at the consent screen counts
  // as new again next time.
  isNewInstall_ = !corePersistence_.Get(CoreKeys::kConsent, false);
  if (isNewInstall_) analyticsService_.TrackCustomEvent("install");
  installDate_ = corePersistence_.Get(CoreKeys::kInstallDate, DateTime::Now());
  const std::string& userId = GetUserId();

  // Given as functions, so an id set later through SetUserId is the one they return.
  analyticsService_.AddToPayload("user_id", [this] { return GetUserId(); });
  analyticsService_.AddToPayload("install_date", [this] { return installDate_; });
  Dbg::Log(fmt::format("User id => {}  install date => {}  is new install => {}", userId, installDate_.ToIso(),
                       Value(isNewInstall_).ToText()));
  AbstractService::OnInit();
}

const std::string& UserService::GetUserId() {
  // Looks in memory first, then in the save, and generates an id only when both are empty.
  if (userId_.empty()) userId_ = corePersistence_.Get<std::string>(CoreKeys::kUserId);
  if (userId_.empty()) SetUserId(GenerateUserId());
  return userId_;
}

void UserService::SetUserId(std::string id) {
  userId_ = std::move(id);
  corePersistence_.Set(CoreKeys::kUserId, userId_);
}

}  // namespace kivo
