// The binders that write into a widget on their own object. They differ only in the widget, the names of their
// bindings, and one line that applies the value.
#pragma once

#include "ui/binding/ui_binder_base.h"

namespace kivo {

class ClassRegistry;

void RegisterWidgetBinders(ClassRegistry& classes);

// Fills "{0}", "{1}", ... with the values' texts, and turns a backslash and an n into a line break.
std::string FormatBoundText(std::string_view format, const std::vector<Value>& values);

}  // namespace kivo
