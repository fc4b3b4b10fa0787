// A view model owns what one piece of the interface shows, lists it as properties in its Describe, and announces each
// change by name. Binders at or below its object do the rest; see docs/interface.md.
//
// Binders read as soon as they are enabled, which can be before Initialize: a property must be readable at any time.
#pragma once

#include <string_view>

#include "core/signal.h"
#include "engine/object/references.h"

namespace kivo {

class AViewModel : public Component {
 public:
  static void Describe(Class<AViewModel>& c);

  // Storing a value does not announce it. Binders refresh inside this call.
  template <class... Names>
  void OnPropertyChanged(std::string_view name, const Names&... moreNames) {
    PropertyChanged(name);
    (PropertyChanged(moreNames), ...);
  }

  // What "Properties.x" is looked up in: only frames have a record, and only once they have been shown.
  virtual Reflected CurrentRecord() const { return {}; }
  virtual Reflected DefaultRecord() const { return {}; }

  Signal<std::string_view> PropertyChanged;

 protected:
  // Stores and announces, whether or not the value differs: SetProperty(price_, text, "Price").
  template <class Field, class NewValue = Field>
  void SetProperty(Field& field, NewValue&& value, std::string_view name) {
    field = std::forward<NewValue>(value);
    PropertyChanged(name);
  }
};

enum class ViewModelInitializationMode {
  None,     // its owner calls Initialize, with an argument, and Destroy
  Visible,  // they follow the object's activity, without an argument
};

// Initialize and Destroy must bear being repeated. Whoever overrides OnEnable or OnDisable calls these too.
class ViewModelBase : public AViewModel {
 public:
  static void Describe(Class<ViewModelBase>& c);

  virtual void Initialize(const Value& /*arg*/) {}
  virtual void Destroy() {}

  void OnEnable() override;
  void OnDisable() override;

  ViewModelInitializationMode initializationMode = ViewModelInitializationMode::Visible;
};

}  // namespace kivo
