// A list property holds plain items, which get the list's first template, or these, which choose one.
// Either way the element's view model is initialised with the item (`data`).
#pragma once

#include "core/value.h"
#include "engine/object/template.h"

namespace kivo {

struct ListBindingIndexData {
  Value data;
  int index = 0;  // among the list controller's templates
};

struct ListBindingResourceData {
  Value data;
  Template resource;
};

}  // namespace kivo
