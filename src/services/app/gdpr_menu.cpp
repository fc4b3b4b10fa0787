/*
 * Runs the consent screen, whose visible state is changed in one place, Show. Accepting stores the
 * consent through the service and closes the screen; deleting runs the service's delete action
 * first. Init has to come before the button handlers, as they reach the service that it stores.
 */
#include "services/app/gdpr_menu.h"

#include "engine/object/engine.h"
#include "engine/object/references.h"
#include "platform/desktop.h"
#include "services/app/gdpr_service.h"
#include "services/app/gdpr_settings.h"

namespace kivo {

void GdprMenu::Describe(Class<GdprMenu>& c) {
  c.Base<Component>();
  c.Field("consentTransform", &GdprMenu::consentTransform_);
  c.Field("privacyTransform", &GdprMenu::privacyTransform_);
  c.Field("termsButton", &GdprMenu::termsButton_);
  c.Field("privacyButton", &GdprMenu::privacyButton_);
  c.Action("OnTermsButton", &GdprMenu::OnTermsButton);
  c.Action("OnPrivacyButton", &GdprMenu::OnPrivacyButton);
  c.Action("OnAcceptButton", &GdprMenu::OnAcceptButton);
  c.Action("OnCloseButton", &GdprMenu::OnCloseButton);
  c.Action("OnDeleteButton", &GdprMenu::OnDeleteButton);
}

void GdprMenu::Init(Ref<IGdprService> gdprService) {
  gdprService_ = std::move(gdprService);
  const GdprSettings& settings = gdprService_->GetSettings();
  // Either button may be absent from the template, hence the checks.
  if (termsButton_) termsButton_->SetActive(!settings.termsOfServiceLink.empty());
  if (privacyButton_) privacyButton_->SetActive(!settings.privacyLink.empty());
}

void GdprMenu::OnTermsButton() { OpenUrl(gdprService_->GetSettings().termsOfServiceLink); }

void GdprMenu::OnPrivacyButton() { OpenUrl(gdprService_->GetSettings().privacyLink); }

void GdprMenu::OnAcceptButton() {
  gdprService_->SetConsent(true);
  OnCloseButton();
}

void GdprMenu::OnDeleteButton() {
  // The first call fetches the stored function, the second runs it.
  gdprService_->GetDeleteAction()();
  // A farm that could not be erased plays on, and the popup that says why opens beneath this screen.
  if (!Engine::Current().IsQuitRequested()) OnCloseButton();
}

// Panels are compared by identity: ShowConsent passes the consent panel, so that one turns on and
// the privacy panel off. A null panel matches neither, and the owner goes inactive too.
void GdprMenu::Show(const Object* panel) {
  consentTransform_->SetActive(consentTransform_ == panel);
  privacyTransform_->SetActive(privacyTransform_ == panel);
  Owner().SetActive(panel != nullptr);
}

}  // namespace kivo
