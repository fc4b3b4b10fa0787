// The consent screen: one panel that asks for consent, and one for the privacy choices afterwards.
#pragma once

#include "engine/object/component.h"

namespace kivo {

class IGdprService;

class GdprMenu final : public Component {
 public:
  static void Describe(Class<GdprMenu>& c);

  void Init(Ref<IGdprService> gdprService);  // hides the buttons whose links are not set
  void ShowConsent() { Show(consentTransform_.Get()); }
  void ShowPrivacy() { Show(privacyTransform_.Get()); }

  void OnTermsButton();
  void OnPrivacyButton();
  void OnAcceptButton();
  void OnCloseButton() { Show(nullptr); }
  void OnDeleteButton();

 private:
  // Shows the screen with just this panel; without one, hides it.
  void Show(const Object* panel);

  Ref<IGdprService> gdprService_;
  Ref<Object> consentTransform_;
  Ref<Object> privacyTransform_;
  Ref<Object> termsButton_;
  Ref<Object> privacyButton_;
};

}  // namespace kivo
