/*
 * Ties Initialize and Destroy to the object's activity in Visible mode, passing an empty value; in
 * any other mode these hooks do nothing.
 */
#include "ui/binding/view_model.h"

namespace kivo {

void AViewModel::Describe(Class<AViewModel>& c) { c.Base<Component>(); }

void ViewModelBase::Describe(Class<ViewModelBase>& c) {
  c.Base<AViewModel>();
  c.Field("initializationMode", &ViewModelBase::initializationMode);
}

void ViewModelBase::OnEnable() {
  if (initializationMode == ViewModelInitializationMode::Visible) Initialize({});
}

void ViewModelBase::OnDisable() {
  if (initializationMode == ViewModelInitializationMode::Visible) Destroy();
}

}  // namespace kivo
