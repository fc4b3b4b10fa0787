#include "ui/binding/binding_property.h"

#include "core/string_utils.h"
#include "ui/binding/view_model.h"

namespace kivo {

Value BindingProperty::GetPropertyValue(const AViewModel& viewModel) const {
  const BoundMember member = Find(viewModel, viewModel.CurrentRecord());
  return member ? member.Get() : Value();
}

const std::type_info* BindingProperty::GetPropertyType(const AViewModel& viewModel) const {
  const BoundMember member = Find(viewModel, viewModel.DefaultRecord());
  return member ? &member.info->type : nullptr;
}

BoundMember BindingProperty::Find(const AViewModel& viewModel, const Reflected& record) const {
  // Each showing brings another record, so only the view model's own properties are worth keeping.
  if (name_.starts_with(kRecordPrefix)) return record.FindReadable(ReplaceAll(name_, kRecordPrefix, ""));
  if (!property_) property_ = viewModel.Reflection().FindReadable(name_);
  return property_;
}

}  // namespace kivo
