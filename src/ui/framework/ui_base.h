// A frame: a panel or popup that is shown and hidden as a whole, through its layer. This is the part that does not
// depend on the class of its properties; derive from UIPanel or UIPopup.
#pragma once

#include <optional>

#include "ui/binding/view_model.h"
#include "ui/framework/transition_controller.h"
#include "ui/framework/ui_properties.h"
#include "ui/framework/ui_widget.h"

namespace kivo {

class UIControlModule;

class UIBase : public AViewModel {
 public:
  static void Describe(Class<UIBase>& c);

  const std::string& ID() const { return id_; }
  bool IsActive() const { return isActive_; }  // from the start of appearing to the end of disappearing
  bool IsDisappearing() const { return isActiveButWillChange_; }

  void Initialize(UIControlModule& manager);

  // A frame that is already shown only takes the properties. One that is disappearing turns round, and its `onHide`
  // is dropped.
  void Show(const std::shared_ptr<IUIProperties>& properties, Completion onShowed = {});
  // Does nothing to a frame that is hidden or already disappearing.
  void Hide(Completion onHide = {});

  virtual void SetParent(Object* parent, int index);  // an index of 0 or less puts it in front of its siblings
  virtual std::shared_ptr<IUIProperties> GetDefaultPropertyClone() const = 0;

  void RegisterTransition(ITransition& transition) { Transitions().RegisterTransition(transition); }
  void UnregisterTransition(ITransition& transition) { Transitions().UnregisterTransition(transition); }
  void RegisterWidget(IUIWidget& widget);  // which must be a component
  void UnregisterWidget(IUIWidget& widget);

 protected:
  virtual void OnInitialized() {}    // once, as the interface scene wakes
  virtual void OnPropertiesSet() {}  // at every showing, also when already shown
  virtual void OnBeforeAppear() {}   // the object is not active yet
  virtual void OnAfterEnabled() {}
  virtual void OnAfterAppear() {}
  virtual void OnBeforeDisappear() {}
  virtual void OnAfterDisappear() {}  // the object is inactive again

  UIControlModule& Manager() const { return *manager_; }
  IUIProperties& RequireProperties() const;

  std::shared_ptr<IUIProperties> properties_;

 private:
  virtual void CheckProperties(const std::shared_ptr<IUIProperties>& properties) const = 0;

  TransitionController& Transitions();
  void AnnounceProperties();
  void Appear(Completion onShowed);
  void TellWidgets(void (IUIWidget::*step)(UIBase&, IUIProperties*));

  std::string id_;
  bool isActive_ = false;
  bool isActiveButWillChange_ = false;
  Ref<UIControlModule> manager_;
  std::optional<TransitionController> transitionController_;
  std::vector<Ref<IUIWidget>> widgets_;
};

// Gives a kind of frame its class of properties.
template <class T, std::derived_from<UIBase> Kind>
class UIFrame : public Kind {
 public:
  static void Describe(Class<UIFrame>& c) {
    c.template Base<Kind>();
    c.Field("defaultProperties", &UIFrame::defaultProperties_);
  }

  // Those of the present or last showing; throws when there are none.
  T& Properties() const { return static_cast<T&>(this->RequireProperties()); }
  bool HasProperties() const { return this->properties_ != nullptr; }

  std::shared_ptr<IUIProperties> GetDefaultPropertyClone() const final {
    return std::make_shared<T>(defaultProperties_);
  }
  Reflected CurrentRecord() const final { return HasProperties() ? Reflect(Properties()) : Reflected(); }
  Reflected DefaultRecord() const final { return Reflect(defaultProperties_); }

 private:
  void CheckProperties(const std::shared_ptr<IUIProperties>& properties) const final { PropertiesAs<T>(properties); }

  T defaultProperties_;
};

}  // namespace kivo
