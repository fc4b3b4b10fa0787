// A binder shows properties of the nearest view model, on its own object or above, in a widget. It refreshes when it
// is enabled and, while it is, whenever the view model announces one of its names.
#pragma once

#include "ui/binding/binding_property.h"
#include "ui/binding/view_model.h"

namespace kivo {

class UIBinderBase : public Component {
 public:
  static void Describe(Class<UIBinderBase>& c);

  // Of several view models on the nearest object that has any, the first with the bound property.
  AViewModel* FindViewModel() const;
  const std::vector<BindingProperty>& Bindings() const { return bindings_; }

  void OnEnable() override;
  void OnDisable() override { subscription_.Disconnect(); }

 protected:
  // Describes the binding at `Index` as a field.
  template <size_t Index = 0, class Binder>
  static void Bind(Class<Binder>& c, std::string_view field) {
    c.Field(
        field, [](UIBinderBase& b) { return b.Slot(Index); },
        [](UIBinderBase& b, const BindingProperty& p) { b.Slot(Index) = p; });
  }

  virtual void Refresh() = 0;
  virtual void OnBound() { Refresh(); }

  Value Read(size_t index = 0) const;
  double ReadNumber(size_t index = 0) const;  // 0 for anything else

  std::vector<BindingProperty> bindings_;

 private:
  BindingProperty& Slot(size_t index);
  void ViewModelBaseOnPropertyChanged(std::string_view name);

  Ref<AViewModel> viewModelBase_;
  Connection subscription_;
};

}  // namespace kivo
