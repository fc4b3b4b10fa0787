/*
 * Takes a frame through its life: Initialize once, then Show and Hide, each calling the frame's
 * own hooks and its widgets around the transitions. isActive_ and isActiveButWillChange_ together
 * tell hidden, shown and disappearing apart. Hooks may call Show or Hide themselves, so the flags
 * are set before the hooks run and read again afterwards.
 */
#include "ui/framework/ui_base.h"

#include "core/log.h"
#include "ui/binding/binding_property.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {

void UIBase::Describe(Class<UIBase>& c) {
  c.Base<AViewModel>();
  c.Field("id", &UIBase::id_);
}

void UIBase::Initialize(UIControlModule& manager) {
  manager_ = manager;
  Owner().SetActive(false);
  OnInitialized();
  transitionController_.emplace(Owner());
  for (IUIWidget* widget : Owner().FindAllInChildren<IUIWidget>(Include::Inactive)) RegisterWidget(*widget);
}

void UIBase::Show(const std::shared_ptr<IUIProperties>& properties, Completion onShowed) {
  CheckProperties(properties);
  properties_ = properties;
  OnPropertiesSet();
  AnnounceProperties();
  TellWidgets(&IUIWidget::OnPropertiesSet);
  // A frame that is already shown and staying gets no animation, and onShowed is not called.
  if (!isActive_ || isActiveButWillChange_) Appear(std::move(onShowed));
}

void UIBase::Appear(Completion onShowed) {
  // The hooks may close the frame before it has got anywhere.
  const auto stillWanted = [this] { return isActive_ && !isActiveButWillChange_; };
  // Set before the hooks, because Hide ignores a frame that is not active, and a hook could then
  // not close it.
  isActive_ = true;
  isActiveButWillChange_ = false;
  OnBeforeAppear();
  if (stillWanted()) TellWidgets(&IUIWidget::OnBeforeAppear);
  if (stillWanted()) Owner().SetActive(true);
  if (stillWanted()) OnAfterEnabled();
  if (!stillWanted()) return;
  Transitions().AnimateAppear([this, onShowed = std::move(onShowed)] {
    OnAfterAppear();
    TellWidgets(&IUIWidget::OnAfterAppear);
    if (onShowed) onShowed();
  });
}

// Hooks pay out rewards here, so they run once however the frame is closed again meanwhile, and one that fails does
// not leave the player behind a popup that will not close.
void UIBase::Hide(Completion onHide) {
  if (!isActive_ || isActiveButWillChange_) return;
  // Set first, so that a hook calling Hide again returns at once.
  isActiveButWillChange_ = true;
  Guarded("OnBeforeDisappear", [this] {
    TellWidgets(&IUIWidget::OnBeforeDisappear);
    OnBeforeDisappear();
  });
  if (!isActiveButWillChange_) return;  // a hook showed it again
  Transitions().AnimateDisappear([this, onHide = std::move(onHide)] {
    Owner().SetActive(false);
    Guarded("OnAfterDisappear", [this] {
      TellWidgets(&IUIWidget::OnAfterDisappear);
      OnAfterDisappear();
    });
    // A hook that showed the frame again has cleared this flag, and the new showing must keep its
    // state. Until here the flag stays set, so Show from such a hook goes through Appear.
    if (!isActiveButWillChange_) return;
    isActive_ = isActiveButWillChange_ = false;
    if (onHide) onHide();
  });
}

void UIBase::SetParent(Object* parent, int index) {
  if (Owner().Parent() != parent) Owner().SetParent(parent, Keep::World);
  index > 0 ? Owner().SetSiblingIndex(index) : Owner().SetAsLastSibling();
}

void UIBase::RegisterWidget(IUIWidget& widget) {
  // The cast to a reference throws when the widget is not a component.
  widgets_.emplace_back(&widget, dynamic_cast<Component&>(widget));
  widget.OnRegistered(*this);
}

void UIBase::UnregisterWidget(IUIWidget& widget) {
  std::erase(widgets_, &widget);
  widget.OnUnregistered(*this);
}

IUIProperties& UIBase::RequireProperties() const {
  if (!properties_) throw Error("The frame '{}' has not been given properties", id_);
  return *properties_;
}

TransitionController& UIBase::Transitions() {
  if (!transitionController_) throw Error("The frame '{}' has not been initialised", id_);
  return *transitionController_;
}

void UIBase::AnnounceProperties() {
  // The names come from the default record, which exists even when no properties have been given.
  for (const auto& member : DefaultRecord().Info().members) {
    OnPropertyChanged(std::string(BindingProperty::kRecordPrefix).append(member->name));
  }
}

void UIBase::TellWidgets(void (IUIWidget::*step)(UIBase&, IUIProperties*)) {
  // Goes through a copy, since a step may register or unregister widgets while the loop runs.
  for (const Ref<IUIWidget>& widget : std::vector(widgets_)) {
    if (widget) ((*widget).*step)(*this, properties_.get());
  }
}

}  // namespace kivo
