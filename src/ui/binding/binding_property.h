// The name of one bound value, authored as plain text: a property of the view model ("Amount"), or a field of a
// frame's properties record ("Properties.title"). A name that leads nowhere reads as null, without a message.
#pragma once

#include <string>

#include "core/class_info.h"

namespace kivo {

class AViewModel;

class BindingProperty {
 public:
  static constexpr std::string_view kRecordPrefix = "Properties.";

  BindingProperty() = default;
  explicit BindingProperty(std::string name) : name_(std::move(name)) {}
  static BindingProperty FromJson(const Json& json) { return BindingProperty(json.AsString()); }

  const std::string& Name() const { return name_; }

  // A binding belongs to one binder, so these are always given the same view model.
  Value GetPropertyValue(const AViewModel& viewModel) const;
  const std::type_info* GetPropertyType(const AViewModel& viewModel) const;

 private:
  BoundMember Find(const AViewModel& viewModel, const Reflected& record) const;

  std::string name_;
  mutable BoundMember property_;
};

}  // namespace kivo
