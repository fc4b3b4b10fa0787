// The shop, the question before a purchase, and two small popups that lead to the shop.
#pragma once

#include "engine/draw/sprite.h"
#include "entities/fwd.h"
#include "screens/popups/properties/shop_confirmation_popup_properties.h"
#include "screens/popups/properties/shop_information_popup_properties.h"
#include "screens/popups/properties/shop_popup_properties.h"
#include "screens/popups/properties/shop_redirect_popup_properties.h"
#include "ui/framework/ui_popup.h"

namespace kivo {

class ObjectPreview;
class RectTransform;
class ScrollView;
class Text;

// Scrolls to the section asked for, shows the bubble that describes a product, and times the visit for analytics.
// The sections themselves belong to a ShopViewModel below it.
class ShopPopup final : public UIPopup<ShopPopupProperties> {
 public:
  static void Describe(Class<ShopPopup>& c);
  static void Open();

  void OpenPopup(const RectTransform& rewardTransform, const ConfigEntity& entity);
  void ClosePopover() { infoPopup_->SetActive(false); }
  static void RefreshContentFitter(const Object& root);
  static void RefreshContentFitters(const Object& root) { RefreshContentFitter(root); }

  void OnUpdate() override;

 private:
  void OnInitialized() override;
  void OnBeforeAppear() override;
  void OnAfterAppear() override;
  void FocusOn(const std::string& word);
  void ScrollTo(const RectTransform& section);

  Ref<ScrollView> scrollRect_;
  Ref<Object> infoPopup_;
  std::string chestName_, chestDescription_;
  bool isPremium_ = false;
};

class ShopConfirmationPopup final : public UIPopup<ShopConfirmationPopupProperties> {
 public:
  static void Describe(Class<ShopConfirmationPopup>& c);
  void Purchase();

 private:
  void OnPropertiesSet() override;

  std::string cost_;
};

// An item's name and picture. It sells nothing, so its price is blank.
class ShopInformationPopup final : public UIPopup<ShopInformationPopupProperties> {
 public:
  static void Describe(Class<ShopInformationPopup>& c);

 private:
  void OnBeforeAppear() override;

  std::string name_, price_, currency_;
  Sprite image_;
};

class ShopRedirectPopup final : public UIPopup<ShopRedirectPopupProperties> {
 public:
  static void Describe(Class<ShopRedirectPopup>& c);
  void Redirect();
};

// A thing's picture over its name.
class UIRewardNode final : public Component {
 public:
  static void Describe(Class<UIRewardNode>& c);
  void Set(const std::string& objectId);

 private:
  Ref<ObjectPreview> preview_;
  Ref<Text> title_;
};

}  // namespace kivo
