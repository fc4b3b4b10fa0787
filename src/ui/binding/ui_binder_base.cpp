/*
 * Connects a binder to its view model: enabling finds the model, subscribes to its changes and
 * then lets the subclass do its first refresh. Later announcements reach Refresh only if their
 * name is among the bindings.
 */
#include "ui/binding/ui_binder_base.h"

#include "core/log.h"

namespace kivo {

void UIBinderBase::Describe(Class<UIBinderBase>& c) { c.Field("viewModelBase", &UIBinderBase::viewModelBase_); }

AViewModel* UIBinderBase::FindViewModel() const {
  // OnEnable stores its result here too, so a model once found is reused on later enabling.
  if (viewModelBase_) return viewModelBase_.Get();
  AViewModel* const nearest = Owner().FindInParents<AViewModel>();
  if (!nearest || bindings_.empty()) return nearest;
  // Only the first binding decides between several models on that object; if none has it, the
  // nearest one stands.
  for (Component* component : nearest->Owner().Components()) {
    auto* const candidate = dynamic_cast<AViewModel*>(component);
    if (candidate && bindings_[0].GetPropertyType(*candidate)) return candidate;
  }
  return nearest;
}

void UIBinderBase::OnEnable() {
  viewModelBase_ = FindViewModel();
  if (!viewModelBase_) throw Error("There is no view model on this binder's object or above it");
  subscription_ =
      viewModelBase_->PropertyChanged.Connect([this](std::string_view name) { ViewModelBaseOnPropertyChanged(name); });
  OnBound();
}

// A binder that fails must not stop the view model half-way through its changes.
void UIBinderBase::ViewModelBaseOnPropertyChanged(std::string_view name) {
  if (std::ranges::count(bindings_, name, &BindingProperty::Name) == 0) return;
  try {
    Refresh();
  } catch (const std::exception& exception) {
    Log::Exception(exception, fmt::format("the binding of '{}' on {}", name, Owner().Path()));
  }
}

Value UIBinderBase::Read(size_t index) const {
  // A slot that was never described reads as an empty value.
  return index < bindings_.size() ? bindings_[index].GetPropertyValue(*viewModelBase_) : Value();
}

double UIBinderBase::ReadNumber(size_t index) const {
  const Value value = Read(index);
  return value.IsNumber() ? value.ToNumber() : 0;
}

BindingProperty& UIBinderBase::Slot(size_t index) {
  // Growing may move the elements, so do not keep a reference from an earlier call.
  if (bindings_.size() <= index) bindings_.resize(index + 1);
  return bindings_[index];
}

}  // namespace kivo
