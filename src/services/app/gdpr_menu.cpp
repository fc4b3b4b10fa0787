#include "services/app/gdpr_menu.h"

#include "engine/object/references.h"
#include "platform/desktop.h"
#include "services/app/gdpr_service.h"
#include "services/app/gdpr_settings.h"

namespace kivo {

void GdprMenu::Describe(Class<GdprMenu>& c) {
  c.Base<Component>();
  c.Field("consentTransform", &GdprMenu::consentTransform_);
  c.Field("privacyTransform", &GdprMenu::privacyTransform_);
  c.Action("OnTermsButton", &GdprMenu::OnTermsButton);
  c.Action("OnPrivacyButton", &GdprMenu::OnPrivacyButton);
  c.Action("OnAcceptButton", &GdprMenu::OnAcceptButton);
  c.Action("OnCloseButton", &GdprMenu::OnCloseButton);
  c.Action("OnDeleteButton", &GdprMenu::OnDeleteButton);
}

void GdprMenu::OnTermsButton() { OpenUrl(gdprService_->GetSettings().termsOfServiceLink); }

void GdprMenu::OnPrivacyButton() { OpenUrl(gdprService_->GetSettings().privacyLink); }

void GdprMenu::OnAcceptButton() {
  gdprService_->SetConsent(true);
  OnCloseButton();
}

void GdprMenu::OnDeleteButton() { gdprService_->GetDeleteAction()(); }

void GdprMenu::Show(const Object* panel) {
  consentTransform_->SetActive(consentTransform_ == panel);
  privacyTransform_->SetActive(privacyTransform_ == panel);
  Owner().SetActive(panel != nullptr);
}

}  // namespace kivo
